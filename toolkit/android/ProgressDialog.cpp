/*
 * Sends show and close to the plug-in object and records the last one sent in a flag shared by the
 * whole program. Both leave the flag as it was when Skip() holds or the object is missing.
 */
#include "toolkit/android/ProgressDialog.h"

#include "engine/World.h"

namespace Quill::Android {
namespace {

bool& ShowFlag() {
  static bool isShow = false;
  // Registered on the first use of the flag, so that a world reset puts it back to false.
  static const bool registered = (engine::World::AddStaticReset([] { isShow = false; }), true);
  (void)registered;
  return isShow;
}

}  // namespace

bool ProgressDialog::IsShow() { return ShowFlag(); }
void ProgressDialog::SetShow(bool show) { ShowFlag() = show; }

void ProgressDialog::Show(const Paramater* paramater) {
  if (paramater == nullptr) return;
  Show(paramater->icon, paramater->title, paramater->message);
}

void ProgressDialog::Show(R::drawable icon, const std::string& title, const std::string& message) {
  if (Skip() || !ExistAndroidJavaObject()) return;
  Call("show", {static_cast<int32_t>(icon), title, message});
  SetShow(true);
}

void ProgressDialog::Close() {
  if (Skip() || !ExistAndroidJavaObject()) return;
  Call("close");
  SetShow(false);
}

}  // namespace Quill::Android
