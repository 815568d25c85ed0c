/*
 * Plays frame-by-frame sprite animations by changing the sprite's name. Update gathers frame time,
 * steps the frame, and at a pattern's end loops it, moves on to the next pattern in the list,
 * wraps round or finishes. The component's animationSpeed is the time spent on the current frame,
 * while the pattern's is how long a frame lasts; likewise animationCount is the zero-based frame
 * here and the number of frames in the pattern.
 */
#include "toolkit/wimblet/WimbletSpriteAnimation.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"

namespace Quill {

void WimbletSpriteAnimation::Pattern::FinishSendMessage() const {
  if (finishGameObject && !finishSendMessage.empty()) finishGameObject->SendMessage(finishSendMessage);
}

// The index is checked again on each use, so a list that has shrunk or lost the entry gives null
// rather than a bad access.
const WimbletSpriteAnimation::Pattern* WimbletSpriteAnimation::currentPattern() const {
  if (!current_ || *current_ >= patternList.size() || !patternList[*current_]) return nullptr;
  return &*patternList[*current_];
}

// An index out of range or a missing entry changes nothing: the current pattern and its progress
// stay.
void WimbletSpriteAnimation::ChangeAnimation(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= patternList.size() || !patternList[static_cast<size_t>(index)]) return;
  animationCount = 0;
  animationSpeed = 0;
  current_ = static_cast<size_t>(index);
  ShowFrame();
}

// Returns 0 both for a match at entry 0 and for no match. It leaves orderCount alone, so ordered
// playback later goes on from the old place in the list, not from the pattern chosen here.
int32_t WimbletSpriteAnimation::ChangeAnimation(const std::string& patternName) {
  for (size_t i = 0; i < patternList.size(); ++i) {
    if (patternList[i] && patternList[i]->patternName == patternName) {
      ChangeAnimation(static_cast<int32_t>(i));
      return static_cast<int32_t>(i);
    }
  }
  return 0;
}

// Keeps the frame and its elapsed time, so playback resumes where it was. After a finished run
// that is the last frame, and the end is reached again unless an animation is chosen first.
void WimbletSpriteAnimation::Play() {
  play = true;
  stop = false;
  pause = false;
}

// The sprite is not redrawn here; it keeps its picture although the count is back at the first
// frame.
void WimbletSpriteAnimation::Stop() {
  animationCount = 0;
  animationSpeed = 0;
  stop = true;
}

// Starts part-way through a frame, which lets objects with the same pattern step at different
// moments.
void WimbletSpriteAnimation::SetRandomAnimationSpeed() {
  if (const Pattern* pattern = currentPattern()) animationSpeed = engine::Random::Range(0.0f, pattern->animationSpeed);
}

void WimbletSpriteAnimation::ShowFrame() {
  const Pattern* pattern = currentPattern();
  if (pattern == nullptr || !sprite) return;
  // Sprite names count from 1: spriteName \"walk\" at frame 0 shows \"walk1\".
  sprite->SetSpriteName(pattern->spriteName + std::to_string(animationCount + 1));
}

// Searches from `from` itself, taking a negative start as 0; -1 means no entry is left.
int32_t WimbletSpriteAnimation::NextPresent(int32_t from) const {
  for (auto i = static_cast<size_t>(std::max(0, from)); i < patternList.size(); ++i) {
    if (patternList[i]) return static_cast<int32_t>(i);
  }
  return -1;
}

void WimbletSpriteAnimation::Start() { orderCount = ChangeAnimation(initAnimation); }

void WimbletSpriteAnimation::EndOrder() {
  // Cleared before the callbacks, so a finish handler that calls Play is not undone.
  play = false;
  if (finish) finish();
  if (finishGameObject && !finishSendMessage.empty()) finishGameObject->SendMessage(finishSendMessage);
}

void WimbletSpriteAnimation::Update() {
  const Pattern* pattern = currentPattern();
  if (!play || pause || stop || pattern == nullptr) return;
  animationSpeed += engine::Time::deltaTime();
  if (animationSpeed < pattern->animationSpeed) return;
  ++animationCount;
  // Time beyond the limit is dropped and one update steps one frame at most: with 0.1 s frames, a
  // 0.35 s update still advances by one.
  animationSpeed = 0;
  if (animationCount >= pattern->animationCount) {
    // Four frames are counts 0 to 3, so the end is noticed at 4, after the last frame has had its
    // full time, and the count goes back to 3. The lower bound covers a pattern with no frames.
    const int32_t lastFrame = std::max(0, pattern->animationCount - 1);
    if (pattern->roop) {
      animationCount = 0;
    } else if (!order) {
      animationCount = lastFrame;
      EndOrder();
    } else {
      // Missing entries of the order are passed over.
      const int32_t next = NextPresent(orderCount + 1);
      if (next >= 0) {
        orderCount = next;
        // Of the endings handled here, only moving on to a later pattern sends the finished
        // pattern's own message; looping, wrapping and the final end do not.
        pattern->FinishSendMessage();
        ChangeAnimation(orderCount);
      } else if (roop) {
        // Finds an entry for certain, since the pattern now playing is itself in the list.
        orderCount = NextPresent(0);
        ChangeAnimation(orderCount);
      } else {
        animationCount = lastFrame;
        EndOrder();
      }
    }
  }
  ShowFrame();
}

const engine::MessageTable& WimbletSpriteAnimation::Messages() const {
  static const engine::MessageTable table(
      {{"Play", &WimbletSpriteAnimation::Play},
       {"Pause", &WimbletSpriteAnimation::Pause},
       {"Stop", &WimbletSpriteAnimation::Stop},
       {"SetRandomAnimationSpeed", &WimbletSpriteAnimation::SetRandomAnimationSpeed},
       {"ChangeAnimation", static_cast<int32_t (WimbletSpriteAnimation::*)(const std::string&)>(
                               &WimbletSpriteAnimation::ChangeAnimation)}},
      engine::Component::Messages());
  return table;
}

}  // namespace Quill
