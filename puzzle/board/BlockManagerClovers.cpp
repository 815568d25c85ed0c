// Clovers and flowers: placing a clover from the layout, and the flower kinds' pictures while
// their release effect plays.

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/Clover.h"
#include "tween/Tween.h"

void BlockManager::SetClover(Block* block, int32_t cloverNum) {
  Clover* base = _cloverBase.get();
  if (base == nullptr || block == nullptr) return;
  // Counted after the null checks, so the need rises just for clovers that are really placed.
  ++cloverNeed;
  block->SetType(Kind(Type::Clover));
  engine::GameObject* baseObject = base->gameObject();
  ui::Sprite* sprite = block->sprite.get();
  // The copy goes beside the cell's sprite, or under the cell when there is no sprite. Its local
  // position, scale and rotation are then taken from the template, so its offset is the same in
  // whichever cell it stands.
  engine::GameObject* parent = sprite != nullptr ? sprite->gameObject()->parent() : block->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(*baseObject, parent);
  copy->SetActive(true);
  const engine::Transform& from = baseObject->transform();
  engine::Transform& to = copy->transform();
  to.SetLocalPosition(from.localPosition());
  to.SetLocalScale(from.localScale());
  to.SetLocalRotation(from.localRotation());
  Clover* clover = copy->GetComponent<Clover>();
  clover->InitClover(cloverNum, blockColorTotal, sprite, this, block);
  block->clover = clover;
}

// Called through the release callbacks of the Seed, Sprout and Flower rows; FlowerReleaseFinish is
// the counterpart that shows the picture again.
void BlockManager::FlowerReleaseStart(Block* block) {
  if (block == nullptr) return;
  looks::Show(block->sprite, false);
}

void BlockManager::FlowerReleaseFinish(Block* block) {
  if (block == nullptr) return;
  engine::GameObject* picture = looks::ObjectOf(block->sprite);
  if (picture == nullptr) return;
  looks::Show(picture, true);
  // Starts from zero so the picture pops up, slightly overshooting before it settles at a scale of
  // 1.
  picture->transform().SetLocalScale({0, 0, 0});
  tween::Tween::ScaleTo(picture, tween::Options::Make("scale", engine::Vector3{1, 1, 1}, "time", 0.3f, "easetype",
                                                      tween::EaseType::easeOutBack));
}
