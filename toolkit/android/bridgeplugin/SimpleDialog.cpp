/*
 * Turns two one-shot flags into dialog calls: start, enable and frame steps lead to CheckOpen,
 * disable and destroy steps to CheckAutoClose. The field-based Open fetches the manager and hands
 * the fields to the static Open, which reduces the receivers to names. The static forms check the
 * manager for null themselves, so callers can pass Instance() straight in.
 */
#include "toolkit/android/bridgeplugin/SimpleDialog.h"

#include "toolkit/Debug.h"

namespace Quillmarsh::Android::Dialog {
namespace {

constexpr const char* kSimpleDialogNoManager = "Quillmarsh.Android.Dialog.DialogManager.Instanceが生成されていません。";

// An unset receiver becomes an empty name rather than a null dereference.
std::string ObjectNameOf(const engine::GameObject* object) {
  return object != nullptr ? object->name() : std::string();
}

}  // namespace

void SimpleDialog::CheckOpen() {
  if (!open) return;
  // Cleared before opening, so the request is spent even when no manager exists; the next frame
  // does not retry it.
  open = false;
  Open();
}

void SimpleDialog::CheckAutoClose() {
  if (!autoClose) return;
  // Disabling and destruction both come here; clearing the flag makes the second a no-op.
  autoClose = false;
  CloseAll();
}

void SimpleDialog::Open() {
  // The icon travels as the decimal text of its enum value.
  Open(DialogManager::Instance(), title, text, positiveText, positiveGameObject.get(), positiveMethod, neutralText,
       neutralGameObject.get(), neutralMethod, negativeText, negativeGameObject.get(), negativeMethod,
       std::to_string(static_cast<int32_t>(icon)), parameter);
}

void SimpleDialog::Open(DialogManager* instance, const std::string& title, const std::string& text,
                        const std::string& positiveText, engine::GameObject* positiveGameObject,
                        const std::string& positiveMethod, const std::string& neutralText,
                        engine::GameObject* neutralGameObject, const std::string& neutralMethod,
                        const std::string& negativeText, engine::GameObject* negativeGameObject,
                        const std::string& negativeMethod, const std::string& icon, const std::string& parameter) {
  if (instance == nullptr) {
    Debug::Log(kSimpleDialogNoManager);
    return;
  }
  instance->OpenDialog(title, text, positiveText, ObjectNameOf(positiveGameObject), positiveMethod, neutralText,
                       ObjectNameOf(neutralGameObject), neutralMethod, negativeText, ObjectNameOf(negativeGameObject),
                       negativeMethod, icon, parameter);
}

void SimpleDialog::Close(DialogManager* instance) {
  if (instance == nullptr) {
    Debug::Log(kSimpleDialogNoManager);
    return;
  }
  instance->CloseDialog();
}

void SimpleDialog::CloseAll(DialogManager* instance) {
  if (instance == nullptr) {
    Debug::Log(kSimpleDialogNoManager);
    return;
  }
  instance->CloseAllDialog();
}

}  // namespace Quillmarsh::Android::Dialog
