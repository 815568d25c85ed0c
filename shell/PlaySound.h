#pragma once
// Lets a scene object or an animation play a sound effect by its name: `soundName` names a
// MainManager::SoundType; setting `play` plays it on the next frame, or Play() plays it at once.

#include <string>

#include "engine/Component.h"
#include "shell/MainManager.h"

class PlaySound : public engine::Component {
 public:
  std::string soundName;     // scene-set
  bool checkIsPlay = false;  // scene-set: do not restart a sound still playing
  bool play = false;         // trigger
  MainManager::SoundType soundType = MainManager::SoundType::BlockClash;  // scene-set
  bool exist = false;  // soundName named a sound: the trigger may play

  void OnEnable() override;
  void Update() override;
  void Play();

  const engine::MessageTable& Messages() const override;
};
