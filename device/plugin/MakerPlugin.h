#pragma once
// Stand-ins for the maker's Android plug-in classes, registered with the Java bridge under
// their Java names, and what they show so a test can act as the player:
//
//   com.quillmarsh.utility.UserData        static device and app facts from the profile
//   com.quillmarsh.utility.Dialog          "show" (16 values): a native dialog with 3 buttons
//   com.quillmarsh.utility.ProgressDialog  "show" (icon, title, message), "close"
//   com.quillmarsh.utility.UrlScheme       static "open"(url, object, method): opens the link,
//                                          then answers the profile's result text by message
//   com.quillmarsh.utility.MenuActivity    static "Show"(labels, icons, targets, methods, "_")
//   com.quillmarsh.bridgeplugin.AndroidCommandManager  "OnDestroy", "Exit", "KillProcess", "OnPause"
//   com.quillmarsh.bridgeplugin.AppExitDialog          "Create"(id), "Open"(8 texts)
//   com.quillmarsh.bridgeplugin.DialogManager          "openDialog"(13 texts), "closeDialog",
//                                                      "closeAllDialog"
//   com.quillmarsh.ad.<class>              "load", "show", "close"; reports OnLoadStart,
//                                          OnLoadSuccess/OnLoadFailure, OnShowStart,
//                                          OnShowSuccess/OnShowFailure, OnCloseStart,
//                                          OnCloseSuccess to the manager object with the ad's id
//   com.quillmarsh.installreferrer.InstallReferrer  static "getReferrer"(object, method):
//                                          answers "referrer,click,begin" later, or never, or
//                                          throws, as the profile says
//
// Every class can also be constructed without arguments and answers the same methods on the
// object. Replies are by-name messages to the object named in the call, delivered on the main
// thread in a later frame (one message per frame for a chain of reports).

#include <string>
#include <vector>

#include "device/CallLog.h"
#include "device/JavaBridge.h"

namespace device::plugin {

void RegisterMakerPlugin();
void ResetMakerPlugin();

struct DialogButton {
  std::string text, objectName, method, value;
};

struct ShownDialog {
  std::string className;  // the plug-in class that showed it
  int icon = 0;
  std::string title, message;
  DialogButton buttons[3];  // positive, neutral, negative
  std::string params;
};

struct ShownMenu {
  std::vector<std::string> labels, icons, targets, methods;
};

struct PluginAd {
  std::string className;  // the short class name, e.g. "NendBanner"
  std::string managerName;
  std::string id;
  JavaArgs loadArgs;
  int loads = 0, shows = 0, closes = 0;
};

class MakerPlugin {
 public:
  static std::vector<std::string> AdClassNames();

  // Every call made to the plug-in's classes: "UrlScheme.open" and so on, arguments as text.
  static const CallLog& log();
  static const std::vector<ShownDialog>& dialogs();
  // Presses a button of the latest dialog (0 positive, 1 neutral, 2 negative): its method goes
  // with its value to its object. False when there is no dialog or the button has no receiver.
  static bool PressDialogButton(int which);
  static bool progressShowing();
  static const std::vector<ShownMenu>& menus();
  static bool ChooseMenuItem(int index);
  static const std::vector<PluginAd>& ads();
  // The player closes a shown ad: OnCloseStart, OnCloseSuccess.
  static bool CloseAdByUser(const std::string& id);
};

}  // namespace device::plugin
