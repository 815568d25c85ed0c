/*
 * Stands in for the maker's Java plug-in classes by registering tables of C++ handlers with the
 * Java bridge and recording what they are asked to show. A handler first notes its call in the
 * log, then stores a dialog, a menu or the progress flag in the one State that state() returns.
 * The MakerPlugin functions read that State back and play the user's part, sending the message
 * that a button, menu item or ad close would cause. RegisterMakerPlugin has to run before the
 * bridge can find these classes, and ResetMakerPlugin empties the records between uses.
 */
#include "device/plugin/MakerPlugin.h"

#include <cstdlib>

#include "device/MainThread.h"
#include "device/plugin/PluginState.h"

namespace device::plugin {
namespace detail {

// The State is built on first use, so handlers and readers can call this without depending on the
// order in which static objects are initialised.
State& state() {
  static State s;
  return s;
}

// Handlers rely on the bounds check here: they read fixed positions without looking at the
// argument count, so a short call yields empty fields instead of an out-of-range read.
std::string Text(const JavaArgs& args, size_t i) {
  if (i >= args.size() || args[i].isNull()) return "";
  return args[i].ToText();
}

// A stored 32-bit integer is returned directly. Anything else goes through its text, so "12" gives
// 12, while a missing, null or non-numeric argument gives 0.
int Int(const JavaArgs& args, size_t i) {
  if (i < args.size()) {
    if (const auto* v = std::get_if<int32_t>(&args[i].value())) return *v;
  }
  return std::atoi(Text(args, i).c_str());
}

// Null is written as "null" here, unlike in Text, so the log can tell a null argument from an
// empty one.
std::vector<std::string> TextsOf(const JavaArgs& args) {
  std::vector<std::string> out;
  for (const JavaValue& v : args) out.push_back(v.isNull() ? "null" : v.ToText());
  return out;
}

void Note(const std::string& shortClass, const std::string& method, const JavaArgs& args) {
  state().log.Add(shortClass + "." + method, TextsOf(args));
}

// The table serves both as the statics and as the methods of constructed objects. The lambda
// captures copies because it runs long after the caller's map is gone. Constructor arguments are
// ignored.
void RegisterClass(const std::string& javaName, const std::map<std::string, JavaMethod>& methods) {
  JavaClassDefinition def;
  def.staticMethods = methods;
  def.construct = [javaName, methods](const JavaArgs&) { return std::make_shared<JavaMethodTable>(javaName, methods); };
  JavaBridge::Register(javaName, std::move(def));
}

// No statics are set, so these methods are reached through an object. Calling make inside
// construct, not once at registration, is what gives each object separate state.
void RegisterInstanceClass(const std::string& javaName, std::function<std::map<std::string, JavaMethod>()> make) {
  JavaClassDefinition def;
  def.construct = [javaName, make](const JavaArgs&) { return std::make_shared<JavaMethodTable>(javaName, make()); };
  JavaBridge::Register(javaName, std::move(def));
}

}  // namespace detail

namespace {

using detail::Int;
using detail::Note;
using detail::state;
using detail::Text;

// Empty text gives no items, while an empty separator gives the whole text as one item.
// Neighbouring separators keep an empty item: "a__b" split at "_" gives "a", "", "b". Menu lists
// are matched by position, so dropping empties would shift later entries onto the wrong target.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t at = separator.empty() ? std::string::npos : text.find(separator, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + separator.size();
  }
}

JavaValue Nothing() { return {}; }

void RegisterDialogs() {
  // The alert dialog: icon, title, message, three buttons of (text, object, method, value), params.
  detail::RegisterClass("com.quillmarsh.utility.Dialog",
                        {{"show", [](const JavaArgs& a) {
                            Note("Dialog", "show", a);
                            ShownDialog d{"Dialog", Int(a, 0), Text(a, 1), Text(a, 2)};
                            for (int b = 0; b < 3; ++b) {
                              // Each button takes four arguments after the first three, so the
                              // buttons start at 3, 7 and 11. The last one ends at 14, which
                              // leaves 15 for the params.
                              const size_t at = 3 + static_cast<size_t>(b) * 4;
                              d.buttons[b] = {Text(a, at), Text(a, at + 1), Text(a, at + 2), Text(a, at + 3)};
                            }
                            d.params = Text(a, 15);
                            state().dialogs.push_back(d);
                            return Nothing();
                          }}});
  detail::RegisterClass("com.quillmarsh.utility.ProgressDialog", {{"show",
                                                                   [](const JavaArgs& a) {
                                                                     Note("ProgressDialog", "show", a);
                                                                     // This is a flag, not a count: one close ends the
                                                                     // progress display however many times show was
                                                                     // called.
                                                                     state().progressShowing = true;
                                                                     return Nothing();
                                                                   }},
                                                                  {"close", [](const JavaArgs& a) {
                                                                     Note("ProgressDialog", "close", a);
                                                                     state().progressShowing = false;
                                                                     return Nothing();
                                                                   }}});
  detail::RegisterClass("com.quillmarsh.utility.MenuActivity",
                        {{"Show", [](const JavaArgs& a) {
                            Note("MenuActivity", "Show", a);
                            // The default applies only when the fifth argument is absent. One that
                            // is passed but null or empty becomes "", and Split then leaves each
                            // list as a single item.
                            const std::string sep = a.size() > 4 ? Text(a, 4) : "_";
                            state().menus.push_back({Split(Text(a, 0), sep), Split(Text(a, 1), sep),
                                                     Split(Text(a, 2), sep), Split(Text(a, 3), sep)});
                            return Nothing();
                          }}});
  std::map<std::string, JavaMethod> commands;
  for (const char* m : {"OnDestroy", "Exit", "KillProcess", "OnPause"}) {
    // The name is copied into a string owned by the handler. These commands are only logged; none
    // of them ends or pauses the process.
    commands[m] = [name = std::string(m)](const JavaArgs& a) {
      Note("AndroidCommandManager", name, a);
      return Nothing();
    };
  }
  detail::RegisterClass("com.quillmarsh.bridgeplugin.AndroidCommandManager", commands);
  detail::RegisterClass("com.quillmarsh.bridgeplugin.AppExitDialog",
                        {{"Create",
                          [](const JavaArgs& a) {
                            Note("AppExitDialog", "Create", a);
                            return Nothing();
                          }},
                         {"Open", [](const JavaArgs& a) {
                            // id, positive text, positive object, positive method, parameter, neutral text,
                            // negative text, neutral link
                            Note("AppExitDialog", "Open", a);
                            // The arguments are not in button order, so they are placed by hand.
                            // Only the positive button gets an object and method; the neutral one
                            // keeps its link as its value. PressDialogButton therefore returns
                            // false for buttons 1 and 2 of this dialog.
                            ShownDialog d{"AppExitDialog", 0, "", ""};
                            d.buttons[0] = {Text(a, 1), Text(a, 2), Text(a, 3), Text(a, 4)};
                            d.buttons[1] = {Text(a, 5), "", "", Text(a, 7)};
                            d.buttons[2] = {Text(a, 6), "", "", ""};
                            d.params = Text(a, 0);
                            state().dialogs.push_back(d);
                            return Nothing();
                          }}});
  detail::RegisterClass("com.quillmarsh.bridgeplugin.DialogManager",
                        {{"openDialog",
                          [](const JavaArgs& a) {
                            // title, text, then (text, object, method) for three buttons, icon, parameter
                            Note("DialogManager", "openDialog", a);
                            // Here the icon comes near the end, at 11, and is parsed from text;
                            // text that is not a number gives 0.
                            ShownDialog d{"DialogManager", std::atoi(Text(a, 11).c_str()), Text(a, 0), Text(a, 1)};
                            for (int b = 0; b < 3; ++b) {
                              // Groups of three start at 2, 5 and 8. They carry no value of their
                              // own, so all three buttons share argument 12, which is also kept as
                              // the dialog's params.
                              const size_t at = 2 + static_cast<size_t>(b) * 3;
                              d.buttons[b] = {Text(a, at), Text(a, at + 1), Text(a, at + 2), Text(a, 12)};
                            }
                            d.params = Text(a, 12);
                            state().dialogs.push_back(d);
                            return Nothing();
                          }},
                         {"closeDialog",
                          [](const JavaArgs& a) {
                            // Closing is logged but removes nothing: the dialogs list is a history
                            // of what was shown, and its last entry can still be pressed.
                            Note("DialogManager", "closeDialog", a);
                            return Nothing();
                          }},
                         {"closeAllDialog", [](const JavaArgs& a) {
                            Note("DialogManager", "closeAllDialog", a);
                            return Nothing();
                          }}});
}

}  // namespace

void RegisterMakerPlugin() {
  detail::RegisterUserData();
  RegisterDialogs();
  detail::RegisterLinks();
  detail::RegisterAds();
}

// Clears the records only. The classes stay registered with the bridge, so registration need not
// be repeated.
void ResetMakerPlugin() {
  detail::State& s = state();
  s.log.Clear();
  s.dialogs.clear();
  s.menus.clear();
  s.ads.clear();
  s.progressShowing = false;
}

// These accessors return references to the live records, so later plug-in calls and resets show
// through them. Copy what must outlast such a change.
const CallLog& MakerPlugin::log() { return state().log; }
const std::vector<ShownDialog>& MakerPlugin::dialogs() { return state().dialogs; }
bool MakerPlugin::progressShowing() { return state().progressShowing; }
const std::vector<ShownMenu>& MakerPlugin::menus() { return state().menus; }
const std::vector<PluginAd>& MakerPlugin::ads() { return state().ads; }

bool MakerPlugin::PressDialogButton(int which) {
  // The range check guards the fixed array of three buttons. The dialog stays in the list after a
  // press, so it can be pressed again.
  if (state().dialogs.empty() || which < 0 || which > 2) return false;
  const DialogButton& b = state().dialogs.back().buttons[which];
  if (b.objectName.empty() || b.method.empty()) return false;
  MainThread::SendMessage(b.objectName, b.method, b.value);
  return true;
}

bool MakerPlugin::ChooseMenuItem(int index) {
  if (state().menus.empty() || index < 0) return false;
  const ShownMenu& m = state().menus.back();
  const size_t i = static_cast<size_t>(index);
  // The lists are split separately and may differ in length, so the index is checked against both.
  // With targets "A_B" and methods "x_y", index 1 sends "y" to "B"; index 2 returns false.
  if (i >= m.targets.size() || i >= m.methods.size() || m.targets[i].empty() || m.methods[i].empty()) return false;
  MainThread::SendMessage(m.targets[i], m.methods[i], std::string());  // the plug-in always sends a text
  return true;
}

bool MakerPlugin::CloseAdByUser(const std::string& id) {
  for (PluginAd& ad : state().ads) {
    // An ad has no manager name until its load call supplies one, so it is passed over here. If
    // several ads share the id, the first one created that has a manager gets the reports.
    if (ad.id != id || ad.managerName.empty()) continue;
    // The last argument puts the two reports in successive frames, start before success. The ad's
    // closes counter is left alone, since it counts calls to the object's own "close".
    MainThread::SendMessage(ad.managerName, "OnCloseStart", id, 1);
    MainThread::SendMessage(ad.managerName, "OnCloseSuccess", id, 2);
    return true;
  }
  return false;
}

}  // namespace device::plugin
