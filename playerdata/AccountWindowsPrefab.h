#pragma once
// The title screen's account windows: the transfer window reached from the takeover button (issue
// a change code here, or type the codes of another device), the window showing an issued code,
// the error popup, and the deletion windows (the confirmation is reached from the transfer
// window; the deletion state window is the one the title opens while a deletion is pending).

#include "engine/GameObject.h"

class DeleteAccountController;
class DeviceChangeCode;

namespace playerdata {

struct AccountWindows {
  DeviceChangeCode* transfer = nullptr;
  DeleteAccountController* deletion = nullptr;
};
// Builds both under the UI root; the takeover button opens the transfer window.
AccountWindows BuildAccountWindows(engine::GameObject* root, engine::GameObject* takeoverButton);

}  // namespace playerdata
