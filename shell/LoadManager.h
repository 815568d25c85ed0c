#pragma once
// The fader of the older in-scene page switcher: half-second black fades on a full-screen sprite,
// run on real time (unaffected by the time scale), stepping through its modes once per frame.

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class SceneManager;

class LoadManager : public engine::Component {
 public:
  enum class Mode : int32_t { None = 0, FadeInSet, FadeIn, FinishFadeIn, FadeOutSet, FadeOut, FinishFadeOut };

  // One colour fade of a sprite over `time` seconds of real time.
  struct Fade {
    Fade(engine::Ref<ui::Sprite> sprite, float time, engine::Color startColor, engine::Color endColor);
    // Sets the colour for the real time now; true once the fade has ended.
    bool Step() const;

    engine::Ref<ui::Sprite> sprite;
    float time = 0;
    engine::Color startColor;
    engine::Color endColor;
    float startTime = 0;
    float progressTime = 0;  // real time since app start when the fade began
  };

  static constexpr float FADE_TIME = 0.5f;

  Mode mode = Mode::FadeIn;
  engine::Ref<ui::Sprite> background;  // scene-set
  engine::Ref<SceneManager> scene;     // scene-set
  std::optional<Fade> fade;

  void StartFadeOut() { mode = Mode::FadeOutSet; }
  void StartFadeIn() { mode = Mode::FadeInSet; }

  void Update() override;

 private:
  void FadeInSet();
  void StepFade(Mode next);
  void FinishFadeIn();
  void FadeOutSet();
  void FinishFadeOut();
};
