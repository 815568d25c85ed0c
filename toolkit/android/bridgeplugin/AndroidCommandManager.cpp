/*
 * Passes fixed command names to the plug-in as static calls through the scene's single manager, so
 * callers need no instance; Send is the one place that checks for it.
 */
#include "toolkit/android/bridgeplugin/AndroidCommandManager.h"

namespace Quillmarsh::Android {

void AndroidCommandManager::Send(const char* command) {
  AndroidCommandManager* manager = Instance();
  if (manager != nullptr) manager->CallStaticAction(command);
}

void AndroidCommandManager::SendOnDestroy() { Send("OnDestroy"); }
void AndroidCommandManager::Exit() { Send("Exit"); }
void AndroidCommandManager::KillProcess() { Send("KillProcess"); }
void AndroidCommandManager::OnPause() { Send("OnPause"); }

}  // namespace Quillmarsh::Android
