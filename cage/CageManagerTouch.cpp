// What every touch on the cage asks first, the hamster a double tap calls, the pick-up callbacks
// that carry hamsters with their furniture and the thrown toy, and the droppings made at start.

#include <algorithm>
#include <cmath>

#include "cage/BedManager.h"
#include "cage/CageManager.h"
#include "cage/DustManager.h"
#include "cage/EmptyCollision.h"
#include "cage/StationaryMove.h"
#include "cage/VisitManager.h"
#include "engine/Random.h"
#include "playerdata/SaveData.h"

namespace {

constexpr float kToySpinPerSpeed = -0.5f;
// Starting value for the nearest-hamster search in CatchToy; a real distance has to be below it
// for a hamster to be chosen.
constexpr float kNoDistance = 99999.0f;

}  // namespace

bool CageManager::CheckWindowOpen() {
  for (auto& window : messageWindowList) {
    if (window && window->GetWindowActiveInHierarchy()) return true;
  }
  return false;
}

bool CageManager::CheckCatsCatch() { return catBase && catBase->CheckCatchAll(); }

bool CageManager::CheckItemCatch() {
  for (auto& move : moveItemList) {
    if (move && move->gameObject()->activeInHierarchy() && move->catchFlag) return true;
  }
  return false;
}

bool CageManager::CheckEmptyCollisionCatch() { return emptyCollision && emptyCollision->catchFlag; }

void CageManager::InitStationaryNotCat() {
  if (emptyCollision) emptyCollision->InitStationary();
}

// The hamsters free to come are gathered first, so the random draw is made among them alone. The
// drawn number indexes the list directly: with three free hamsters it has to be 0, 1 or 2, and an
// empty list must leave before the draw.
void CageManager::DoubleTouch(const engine::Vector3& touchPos) {
  std::vector<CatManager*> free;
  for (CatManager* cat : GetCatManagerList()) {
    if (cat->gameObject()->activeInHierarchy() && cat->CheckDoubleTouchCome()) free.push_back(cat);
  }
  if (free.empty()) return;
  free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))]->SetTouchVelocity(touchPos,
                                                                                                           true);
}

// The flag is passed as a pointer to member, so one loop serves bed, wheel and swing: only shown
// hamsters using that piece are moved along with it.
void CageManager::CarryUsers(const engine::Vector3& move, bool CatManager::*flag) {
  for (CatManager* cat : GetCatManagerList()) {
    if (cat->gameObject()->activeInHierarchy() && cat->*flag) cat->SetItemPos(move);
  }
}

void CageManager::CatchBed(const engine::Vector3& move) { CarryUsers(move, &CatManager::bedSleepFlag); }
void CageManager::CatchWheel(const engine::Vector3& move) { CarryUsers(move, &CatManager::wheelFlag); }
void CageManager::CatchSwing(const engine::Vector3& move) { CarryUsers(move, &CatManager::swingFlag); }

// A hamster named by CheckSeeToyCat() keeps the toy; only without one is the nearest free hamster
// looked for. Distance counts x and y alone. With the toy at (0, 0), hamsters at (30, 40) and (60,
// 0) are 50 and 60 away, so the first is chosen; on a tie the earlier in the list stays.
void CageManager::CatchToy(const engine::Vector3& position) {
  CatManager* chosen = catBase ? catBase->CheckSeeToyCat() : nullptr;
  if (chosen == nullptr) {
    float best = kNoDistance;
    for (CatManager* cat : GetCatManagerList()) {
      if (!cat->gameObject()->activeInHierarchy() || !cat->CheckDoubleTouchCome()) continue;
      const engine::Vector3 p = cat->transform().localPosition();
      const float d = std::hypot(p.x - position.x, p.y - position.y);
      if (d < best) {
        best = d;
        chosen = cat;
      }
    }
  }
  if (chosen != nullptr) chosen->SetToy(position);
}

void CageManager::ThrowToy(const engine::Vector3& position) {
  for (CatManager* cat : GetCatManagerList()) {
    if (cat->gameObject()->activeInHierarchy() && cat->toySeeFlag) cat->SetTouchVelocityToy(position);
  }
  if (toy) toy->SetRotate(true, kToySpinPerSpeed * position.z);
}

void CageManager::StopToy(const engine::Vector3& /*position*/) {
  if (toy) toy->SetRotate(false, 0);
}

// ---- droppings

void CageManager::InitDust() {
  if (VisitManager::VisitMode) return;
  DustManager* base = dustManagerBase.get();
  SaveData::Data* data = SaveData::LiveData();
  if (base == nullptr || data == nullptr) return;
  // A new number is drawn only when the timer has run out; until then the saved number is laid
  // again, at new places.
  if (data->dustTimer <= 0) data->dustNum = engine::Random::Range(DustNumMin, DustNumMax);
  if (data->dustNum > 0) {
    dustPosX1 = engine::Random::Range(-DustMaxX, DustMaxX);
    dustPosY1 = engine::Random::Range(-DustMaxY, DustMaxY);
    dustPosX2 = engine::Random::Range(-DustMaxX, DustMaxX);
    dustPosY2 = engine::Random::Range(-DustMaxY, DustMaxY);
    engine::GameObject& source = *base->gameObject();
    const float z = source.transform().localPosition().z;
    bool firstUsed = false, secondUsed = false;
    engine::Vector3 last1{static_cast<float>(dustPosX1), static_cast<float>(dustPosY1), z};
    engine::Vector3 last2{static_cast<float>(dustPosX2), static_cast<float>(dustPosY2), z};
    for (int32_t i = 0; i < data->dustNum; ++i) {
      engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
      copy->transform().SetLocalScale(engine::Vector3::one());
      // Each dropping joins one of two groups, with about even odds. The first of a group lies on
      // the group's random centre, and each later one is offset by up to DustLen from the one
      // before it, so the groups spread as a trail. The references let one piece of code update
      // either group.
      const bool first = engine::Random::Range(0, 1000) >= 501;
      bool& used = first ? firstUsed : secondUsed;
      engine::Vector3& last = first ? last1 : last2;
      if (used) {
        const float dx = static_cast<float>(engine::Random::Range(-DustLen, DustLen));
        const float dy = static_cast<float>(engine::Random::Range(-DustLen, DustLen));
        last = last + engine::Vector3{dx, dy, 0};
      }
      used = true;
      DustManager* dust = copy->GetComponent<DustManager>();
      const engine::Vector3 size = dust->boxCollider ? dust->boxCollider->size : engine::Vector3{};
      // Half the touch box is kept inside the border: a box 40 wide holds the centre at least 20
      // short of DustMaxX on both sides. std::clamp needs its lower bound not above the upper, so
      // the box must not be wider than twice DustMaxX.
      const float x = std::clamp(last.x, size.x / 2 - DustMaxX, DustMaxX - size.x / 2);
      const float y = std::clamp(last.y, size.y / 2 - DustMaxY, DustMaxY - size.y / 2);
      // The clamped place is stored, so the group's next offset starts from inside the area.
      last = {x, y, z};
      copy->transform().SetLocalPosition(last);
      copy->SetActive(true);
      dustList.push_back(dust);
    }
    data->dustTimer = DustTime;
  }
  base->gameObject()->SetActive(false);
}

DustManager* CageManager::CheckActiveDust() {
  for (auto& dust : dustList) {
    if (dust) return dust.get();
  }
  return nullptr;
}
