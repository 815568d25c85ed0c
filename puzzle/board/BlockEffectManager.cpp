/*
 * Fills the effect pools step by step rather than in one long frame. Start empties the two
 * class-wide pools and picks their templates, which Update reads, so Start has to run first. Each
 * Update until the limit then passes the templates to Prepare, which parents the copies to this
 * manager's object.
 */
#include "puzzle/board/BlockEffectManager.h"

#include "engine/World.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/LineReleaseEffect.h"
#include "puzzle/board/NineReleaseEffect.h"
#include "puzzle/board/RainbowBlockEffect.h"
#include "puzzle/board/ReleaseEffect.h"
#include "puzzle/board/TimeBombBlockEffect.h"
#include "puzzle/board/TypeChangeEffect.h"

namespace {

// One idle copy of a template added to a pool, under the manager's object.
template <class T>
T* Prepare(std::vector<engine::Ref<T>>& pool, T* templ, engine::GameObject* parent) {
  if (templ == nullptr) return nullptr;
  T* effect = engine::GameObject::Instantiate(*templ->gameObject(), parent)->template GetComponent<T>();
  // A copy lacking the component stays out of the pool, and the null result tells
  // PrepareInTemplate there is no list to clear.
  if (effect != nullptr) pool.emplace_back(effect);
  return effect;
}

// A template pool lives on its template; its copies keep no pool of their own.
template <class T>
void PrepareInTemplate(T* templ, engine::GameObject* parent) {
  if (templ == nullptr) return;
  // From the second round on, the template's own list already holds earlier copies when it is
  // instantiated.
  if (T* copy = Prepare(templ->effectList, templ, parent)) copy->effectList.clear();
}

}  // namespace

void BlockEffectManager::Start() {
  BlockManager* board = blockManager.get();
  // The list is static and outlives this component, so entries from an earlier stage must go
  // before new copies join.
  ReleaseEffect::effectList.clear();
  ReleaseEffect::original = board != nullptr && board->releaseEffect ? board->releaseEffect.get()
                                                                     : engine::FindObjectOfType<ReleaseEffect>(true);
  TypeChangeEffect::effectList.clear();
  TypeChangeEffect::original = board != nullptr && board->typeChangeEffect
                                   ? board->typeChangeEffect.get()
                                   : engine::FindObjectOfType<TypeChangeEffect>(true);
}

void BlockEffectManager::Update() {
  if (createNumCount >= CreateCount) return;
  // The step moves only the counter: with 1 the rounds run at counts 0 to 98, giving 99 copies per
  // template present.
  createNumCount += OneFrameCreate;
  BlockManager* board = blockManager.get();
  engine::GameObject* parent = gameObject();
  Prepare(ReleaseEffect::effectList, ReleaseEffect::original.get(), parent);
  if (board != nullptr) {
    PrepareInTemplate(board->lineXReleaseEffect.get(), parent);
    PrepareInTemplate(board->lineYReleaseEffect.get(), parent);
    PrepareInTemplate(board->nineReleaseEffect.get(), parent);
    PrepareInTemplate(board->rainbowBlockEffect.get(), parent);
    PrepareInTemplate(board->timeBombBlockEffect.get(), parent);
  }
  Prepare(TypeChangeEffect::effectList, TypeChangeEffect::original.get(), parent);
}
