#pragma once
// Named patterns of numbered sprite frames: a pattern with the prefix "walk" and 3 frames shows
// walk1, walk2, walk3, each for the pattern's seconds per frame. A looping pattern starts over;
// with `order` the patterns play one after the other (telling each ending pattern's target),
// and the whole order starts over with `roop` or ends on its last frame, calling `finish` and
// telling finishGameObject. A pattern that neither loops nor plays in order also ends on its last
// frame the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletSpriteAnimation : public engine::Component {
 public:
  struct Pattern {
    std::string patternName;
    std::string spriteName;      // frame name prefix
    int32_t animationCount = 0;  // frames
    float animationSpeed = 0;    // seconds per frame
    bool roop = false;
    engine::Ref<engine::GameObject> finishGameObject;
    std::string finishSendMessage;
    std::function<void()> finish;

    // Tells the pattern's target its method, no receiver required, when both are named.
    void FinishSendMessage() const;
  };

  std::string initAnimation;
  bool play = false;
  bool order = false;
  bool roop = false;
  std::vector<std::optional<Pattern>> patternList;  // an entry may be missing
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<engine::GameObject> finishGameObject;
  std::string finishSendMessage;
  std::function<void()> finish;
  int32_t animationCount = 0;  // index of the current frame
  float animationSpeed = 0;    // seconds spent on the current frame
  bool stop = false;
  bool pause = false;
  int32_t orderCount = 0;  // index of the current pattern

  // The pattern playing now; none before the first change.
  const Pattern* currentPattern() const;

  // Ignored for an index outside the list or a missing pattern; else starts that pattern at its
  // first frame.
  void ChangeAnimation(int32_t index);
  // The first pattern of that name: changed to, and its index returned. No such pattern: 0, and
  // nothing changes.
  int32_t ChangeAnimation(const std::string& patternName);
  void Play();
  void Pause() { pause = true; }
  void Stop();
  // The time on the current frame becomes a random value between 0 and the pattern's seconds
  // per frame.
  void SetRandomAnimationSpeed();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void ShowFrame();
  void EndOrder();
  // The first present pattern at or after `from`; -1 when there is none.
  int32_t NextPresent(int32_t from) const;

  std::optional<size_t> current_;
};

}  // namespace Quill
