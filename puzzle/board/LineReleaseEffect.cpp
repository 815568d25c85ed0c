/*
 * Places a beam at a block and stretches it along its local x axis from almost nothing, with
 * growing speed.
 */
#include "puzzle/board/LineReleaseEffect.h"

#include "engine/Time.h"
#include "puzzle/board/BoardSound.h"

void LineReleaseEffect::Create(Block* block) {
  if (block == nullptr) return;
  LineReleaseEffect* effect = TakeFromTemplate(*this, block, 10.0f);
  if (effect == nullptr) return;
  effect->gameObject()->SetActive(true);
  board::Play(BoardSound::LineRelease, true);
}

void LineReleaseEffect::OnEnable() {
  alpha = 2;
  ResetSprite(true);
  scaleX = 0.0001f;
  scaleMoveX = 0;
  gameObject()->transform().SetLocalScale({scaleX, 1, 1});
}

// Frames of 0.02 s raise scaleMoveX to 0.2, then 0.4, so scaleX goes from about 0 to 0.2, then
// 0.6.
void LineReleaseEffect::UpdateExtras() {
  scaleMoveX += scaleMoveSpeed * engine::Time::deltaTime();
  scaleX += scaleMoveX;
  gameObject()->transform().SetLocalScale({scaleX, 1, 1});
}
