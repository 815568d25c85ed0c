/*
 * Shows a picture for the length of a chain. TweenEffect picks the level, resets the fade and
 * starts a scale tween; when that ends, the tween calls FinishScale by name, which starts the
 * fade. The name must therefore stay in the message table.
 */
#include "puzzle/stages/Effect.h"

#include "engine/GameObject.h"
#include "tween/Tween.h"

void Effect::TweenEffect(int32_t combo) {
  // The first entry sets the smallest chain that shows anything, so an empty first entry shows
  // nothing at all.
  if (effectLevel.empty() || !effectLevel.front() || combo < effectLevel.front()->combo || !sprite) return;
  const int32_t count = static_cast<int32_t>(effectLevel.size());
  int32_t picked = -1;
  // The last level only bounds the one before it: a list of one level never shows anything.
  for (int32_t i = 0; i <= count - 2 && picked < 0; ++i) {
    const auto& here = effectLevel[static_cast<size_t>(i)];
    const auto& next = effectLevel[static_cast<size_t>(i + 1)];
    if (!here || !next) continue;
    // With levels at 3, 5 and 8, a combo of 4 picks the first and 6 the second; 9 also picks the
    // second, through the branch below.
    if (here->combo <= combo && combo < next->combo) picked = i;
    else if (i == count - 2 && combo >= next->combo) picked = i;
  }
  if (picked < 0) return;
  if (ui::ColorTween* fade = color.get()) {
    // Rewound and held off, so that a fade left from the previous chain cannot dim the new picture
    // while it grows.
    fade->ResetToBeginning();
    fade->SetEnabled(false);
  }
  sprite->SetSpriteName(effectLevel[static_cast<size_t>(picked)]->spriteName);
  sprite->SetAlpha(1.0f);
  gameObject()->transform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
  tween::Tween::ScaleTo(gameObject(), tween::Options::Make("scale", engine::Vector3{1, 1, 1}, "time", TIME, "islocal",
                                                           true, "oncomplete", "FinishScale"));
}

void Effect::FinishScale() {
  if (ui::ColorTween* fade = color.get()) fade->SetEnabled(true);
}

const engine::MessageTable& Effect::Messages() const {
  static const engine::MessageTable table({{"FinishScale", &Effect::FinishScale}}, engine::Component::Messages());
  return table;
}
