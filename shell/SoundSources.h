#pragma once
// The manager's music and sound-effect sources: one child object per track and per effect, in the
// order of MainManager::BgmType and MainManager::SoundType, each named after its type and playing
// the clip of that name (music loops). The clip lengths ship in the data asset "SoundClips"
// (lines "clip,seconds"); a clip missing there plays nothing and is reported once when played.

#include "shell/MainManager.h"

class SoundSources {
 public:
  // Registers the shipped clip lengths; the number of clips registered.
  static int RegisterClips();
  // Adds the sources under the manager's object and fills its two lists.
  static void Create(MainManager& manager);
};
