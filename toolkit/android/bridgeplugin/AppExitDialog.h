#pragma once
// The app-exit dialog of the plug-in class "com.quillmarsh.bridgeplugin.AppExitDialog": the
// component registers its dialog `id` with the plug-in ("Create") once, when it wakes, and Open
// shows it. Kept through scene loads; a later copy destroys itself.

#include <string>

#include "toolkit/android/DontDestroyAndroidSingleton.h"

namespace Quillmarsh::Android {

class AppExitDialog : public Quillmarsh::Singleton::DontDestroyAndroidSingleton<AppExitDialog> {
 public:
  void Awake() override;

  // "Open" with the id and these seven texts; nothing without the plug-in class.
  void Open(const std::string& positiveText, const std::string& positiveGameObject, const std::string& positivelMethod,
            const std::string& parameter, const std::string& neutralText, const std::string& negativeText,
            const std::string& neutralURL);

  std::string id;  // scene setting: the dialog's identifier on the plug-in side
  bool isCreate = false;
};

}  // namespace Quillmarsh::Android
