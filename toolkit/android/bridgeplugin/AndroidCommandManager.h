#pragma once
// Lifecycle commands forwarded to the plug-in class
// "com.quillmarsh.bridgeplugin.AndroidCommandManager". Each does nothing when no command manager
// is in the scene; plug-in failures are logged and otherwise ignored.

#include "toolkit/android/DontDestroyAndroidSingleton.h"

namespace Quillmarsh::Android {

class AndroidCommandManager : public Quillmarsh::Singleton::DontDestroyAndroidSingleton<AndroidCommandManager> {
 public:
  // The plug-in's "OnDestroy" (the component's own OnDestroy is the engine's notice).
  static void SendOnDestroy();
  static void Exit();
  static void KillProcess();
  static void OnPause();

 private:
  static void Send(const char* command);
};

}  // namespace Quillmarsh::Android
