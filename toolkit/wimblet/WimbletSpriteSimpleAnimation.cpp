/*
 * Steps through a list of timed pictures, holding its place in currentIndex. Restart picks the
 * first present entry and Update advances from it; both go through Show, which sets the picture
 * and zeroes that entry's clock.
 */
#include "toolkit/wimblet/WimbletSpriteSimpleAnimation.h"

#include "engine/Time.h"

namespace Quill {

bool WimbletSpriteSimpleAnimation::Status::TimeLimit() {
  _time += engine::Time::deltaTime();
  return _time >= time;
}

WimbletSpriteSimpleAnimation::Status* WimbletSpriteSimpleAnimation::Current() {
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= statusList.size()) return nullptr;
  auto& entry = statusList[static_cast<size_t>(currentIndex)];
  // The pointer leads into statusList, so it holds only while the list is not resized.
  return entry ? &*entry : nullptr;
}

void WimbletSpriteSimpleAnimation::Restart() {
  for (size_t i = 0; i < statusList.size(); ++i) {
    if (!statusList[i]) continue;
    currentIndex = static_cast<int>(i);
    statusList[i]->Init();
    Show(*statusList[i]);
    return;
  }
}

void WimbletSpriteSimpleAnimation::Show(Status& status) {
  // Time beyond the entry's limit is dropped, not carried into the next entry.
  status._time = 0;
  if (!sprite) return;
  // A forced refresh: away from the picture and back, then the entry's picture.
  const std::string previous = sprite->spriteName();
  sprite->SetSpriteName("");
  sprite->SetSpriteName(previous);
  sprite->SetSpriteName(status.spriteName);
  if (makePixelPerfect) sprite->MakePixelPerfect();
}

void WimbletSpriteSimpleAnimation::Update() {
  Status* current = Current();
  if (!play || !sprite || statusList.empty() || current == nullptr) return;
  if (!current->TimeLimit()) return;
  // The next present entry; past the end the first with `roop`, else this one stays.
  const int count = static_cast<int>(statusList.size());
  int next = currentIndex;
  for (int i = currentIndex + 1;; ++i) {
    if (i >= count) {
      if (!roop) break;
      i = 0;
    }
    // Coming back to the current index ends the search even when no other entry is present. With
    // entries 0 and 2 present and 1 missing, 0 leads to 2, and 2 wraps to 0 with `roop`.
    if (i == currentIndex || statusList[static_cast<size_t>(i)]) {
      next = i;
      break;
    }
  }
  currentIndex = next;
  Show(*statusList[static_cast<size_t>(currentIndex)]);
}

}  // namespace Quill
