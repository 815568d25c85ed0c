/*
 * Advances a sprite through a timed list of pictures, at most one entry per frame.
 */
#include "shell/SpriteChangeAnimation.h"

#include "engine/Time.h"
#include "toolkit/Debug.h"

void SpriteChangeAnimation::Update() {
  if (changeList.empty()) return;
  const auto count = static_cast<int32_t>(changeList.size());
  if (num < 0 || num >= count) {
    Debug::LogWarning("SpriteChangeAnimation " + name() + ": entry " + std::to_string(num) +
                      " is not in the list; starting again from the first");
    num = 0;
  }
  timer += engine::Time::deltaTime();
  if (timer < changeList[num].changeTime) return;
  // The overshoot is dropped: with a changeTime of 0.1 and frames of 0.06 the switch comes at
  // 0.12.
  timer = 0;
  num = (num + 1) % count;
  if (changeSprite) changeSprite->SetSpriteName(changeList[num].changeSpriteName);
}
