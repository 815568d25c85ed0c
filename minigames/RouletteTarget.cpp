/*
 * Sets the holder's rotation to zero each frame, cancelling the board's turn.
 */
#include "minigames/RouletteTarget.h"

#include "engine/GameObject.h"

void RouletteTarget::Update() {
  if (itemObject) itemObject->transform().SetRotation(engine::Quaternion::Euler({0, 0, 0}));
}
