#pragma once
// The board's sounds go through the app-wide manager (nothing plays without one).

#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

using BoardSound = MainManager::SoundType;

namespace board {

inline void Play(BoardSound sound, bool checkIsPlay) {
  if (MainManager* manager = MainManager::instance.get()) manager->PlaySound(sound, checkIsPlay);
}

inline void PlayDelayed(BoardSound sound, float pitch, float delay) {
  if (MainManager* manager = MainManager::instance.get()) manager->PlayDelaydSound(sound, pitch, delay);
}

// The player's music switch, which also silences the end-of-wave clash.
inline bool MusicMuted() { return SaveData::instance && SaveData::instance->data.muteFlag; }

}  // namespace board
