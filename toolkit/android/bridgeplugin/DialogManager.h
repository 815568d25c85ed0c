#pragma once
// The general native dialog of the plug-in class "com.quillmarsh.bridgeplugin.DialogManager":
// up to three buttons, each answering by the by-name message of its method to the object named.
// Kept through scene loads; a later copy destroys itself.

#include <string>

#include "toolkit/android/DontDestroyAndroidSingleton.h"

namespace Quillmarsh::Android::Dialog {

class DialogManager : public Quillmarsh::Singleton::DontDestroyAndroidSingleton<DialogManager> {
 public:
  // "openDialog" with the 13 texts in this order (objects by name, the icon as its number).
  void OpenDialog(const std::string& title, const std::string& text, const std::string& positiveText,
                  const std::string& positiveGameObject, const std::string& positiveMethod,
                  const std::string& neutralText, const std::string& neutralGameObject,
                  const std::string& neutralMethod, const std::string& negativeText,
                  const std::string& negativeGameObject, const std::string& negativeMethod, const std::string& icon,
                  const std::string& parameter);
  void CloseDialog();
  void CloseAllDialog();
};

}  // namespace Quillmarsh::Android::Dialog
