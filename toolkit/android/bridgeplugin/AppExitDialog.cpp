/*
 * Registers the dialog and later shows it, naming it by the same id both times, so the id must be
 * set before the component wakes.
 */
#include "toolkit/android/bridgeplugin/AppExitDialog.h"

namespace Quillmarsh::Android {

void AppExitDialog::Awake() {
  DontDestroyAndroidSingleton::Awake();
  if (isCreate) return;
  // Set before the call, so a repeated Awake on this component does not register the id again.
  isCreate = true;
  CallStaticAction("Create", {id});
}

void AppExitDialog::Open(const std::string& positiveText, const std::string& positiveGameObject,
                         const std::string& positivelMethod, const std::string& parameter,
                         const std::string& neutralText, const std::string& negativeText,
                         const std::string& neutralURL) {
  if (!GetPlugin()) return;
  CallStaticAction("Open", {id, positiveText, positiveGameObject, positivelMethod, parameter, neutralText, negativeText,
                            neutralURL});
}

}  // namespace Quillmarsh::Android
