/*
 * Looks up the sound by name when enabled, then plays it through MainManager on a trigger or a
 * message.
 */
#include "shell/PlaySound.h"

#include "toolkit/Debug.h"

void PlaySound::OnEnable() {
  // A found name is not looked up again; an unknown one is retried at each enable.
  if (exist || soundName.empty()) return;
  for (const auto& member : toolkit::MembersOf<MainManager::SoundType>()) {
    // Max is an enum entry but not a sound.
    if (member.name == soundName && member.value != MainManager::SoundType::Max) {
      soundType = member.value;
      exist = true;
      return;
    }
  }
  Debug::LogWarning("PlaySound: \"" + soundName + "\" on " + name() + " is no sound name");
}

void PlaySound::Update() {
  if (!exist || !play) return;
  // Cleared first, so one trigger plays once.
  play = false;
  Play();
}

void PlaySound::Play() {
  if (MainManager::instance) MainManager::instance->PlaySound(soundType, checkIsPlay);
}

const engine::MessageTable& PlaySound::Messages() const {
  static const engine::MessageTable table({{"Play", &PlaySound::Play}}, Component::Messages());
  return table;
}
