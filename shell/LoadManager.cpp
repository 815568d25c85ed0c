/*
 * Runs each fade as a chain of modes, one per frame: a Set mode shows the sprite and builds the
 * fade, the next steps it until its time is up, and a Finish mode tells the scene.
 */
#include "shell/LoadManager.h"

#include "engine/Time.h"
#include "shell/SceneManager.h"

LoadManager::Fade::Fade(engine::Ref<ui::Sprite> fadeSprite, float seconds, engine::Color start, engine::Color end)
    : sprite(std::move(fadeSprite)),
      time(seconds),
      startColor(start),
      endColor(end),
      progressTime(engine::Time::realtimeSinceStartup()) {
  if (sprite) sprite->SetColor(startColor);
}

bool LoadManager::Fade::Step() const {
  const float elapsed = engine::Time::realtimeSinceStartup() - progressTime;
  // A time of zero or less goes straight to the end colour without dividing; at 0.25 s of a 0.5 s
  // fade, t is 0.5.
  const float t = time > 0 ? engine::math::Clamp01(elapsed / time) : 1.0f;
  if (sprite) sprite->SetColor(engine::Color::Lerp(startColor, endColor, t));
  return elapsed >= time;
}

void LoadManager::Update() {
  switch (mode) {
    case Mode::FadeInSet: FadeInSet(); break;
    case Mode::FadeIn: StepFade(Mode::FinishFadeIn); break;
    case Mode::FinishFadeIn: FinishFadeIn(); break;
    case Mode::FadeOutSet: FadeOutSet(); break;
    case Mode::FadeOut: StepFade(Mode::FinishFadeOut); break;
    case Mode::FinishFadeOut: FinishFadeOut(); break;
    case Mode::None: break;
  }
}

void LoadManager::FadeInSet() {
  if (background) background->SetEnabled(true);
  fade.emplace(background, FADE_TIME, engine::Color{0, 0, 0, 1}, engine::Color{0, 0, 0, 0});
  mode = Mode::FadeIn;
}

void LoadManager::StepFade(Mode next) {
  // Without a fade the mode stays put, so the initial FadeIn mode idles until StartFadeIn or
  // StartFadeOut is called.
  if (fade && fade->Step()) mode = next;
}

void LoadManager::FinishFadeIn() {
  // The sprite is fully transparent by now, so disabling it changes nothing on screen.
  if (background) background->SetEnabled(false);
  if (scene) scene->FinishFadeIn();
  mode = Mode::None;
}

void LoadManager::FadeOutSet() {
  if (background) background->SetEnabled(true);
  fade.emplace(background, FADE_TIME, engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 1});
  mode = Mode::FadeOut;
}

void LoadManager::FinishFadeOut() {
  if (scene) scene->FinishFadeOut();
}
