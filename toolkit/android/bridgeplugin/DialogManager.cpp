/*
 * Turns each dialog request into one static plug-in call and records nothing about which dialogs
 * are open. The close calls name no dialog, so what they close is decided on the plug-in side.
 */
#include "toolkit/android/bridgeplugin/DialogManager.h"

namespace Quillmarsh::Android::Dialog {

void DialogManager::OpenDialog(const std::string& title, const std::string& text, const std::string& positiveText,
                               const std::string& positiveGameObject, const std::string& positiveMethod,
                               const std::string& neutralText, const std::string& neutralGameObject,
                               const std::string& neutralMethod, const std::string& negativeText,
                               const std::string& negativeGameObject, const std::string& negativeMethod,
                               const std::string& icon, const std::string& parameter) {
  // The texts are told apart by position alone: swapping two still compiles, but would give a
  // button the wrong label, receiver or method.
  CallStaticAction("openDialog",
                   {title, text, positiveText, positiveGameObject, positiveMethod, neutralText, neutralGameObject,
                    neutralMethod, negativeText, negativeGameObject, negativeMethod, icon, parameter});
}

void DialogManager::CloseDialog() { CallStaticAction("closeDialog"); }

void DialogManager::CloseAllDialog() { CallStaticAction("closeAllDialog"); }

}  // namespace Quillmarsh::Android::Dialog
