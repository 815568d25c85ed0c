// The cage's draw order by height, the furniture it holds (depth, banner balance, redraws after
// the shop) and the pick-up callbacks of the movable pieces.

#include <algorithm>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/DecorationManager.h"
#include "cage/HamsterAnimation.h"
#include "cage/StationaryMove.h"
#include "cage/SwingManager.h"
#include "cage/WheelManager.h"
#include "cage/TrainingLevelManager.h"
#include "playerdata/DiamondShop.h"
#include "services/ads/BannerAdBalance.h"
#include "shops/ShopEnums.h"

namespace {

// Decides what is drawn over what in the cage and ties the furniture to the shop, the banner
// layout and the pick-up gestures. UpdateCatDepth gathers hamsters, furniture and decorations into
// catObjectList, sorts them by height, deals out panel depths and then refreshes the z of the
// pieces through ChangeItemDepth. UpdateBannerAdBalance waits until the layout balance reports
// success and then changes the floor limits a single time. InitItem gives pieces callbacks that
// lead back into this manager, and ChangeFurnitureSprite routes a shop choice to the piece it
// concerns.
ui::Panel* PanelOf(engine::Component* c) {
  if (c == nullptr) return nullptr;
  if (auto* p = c->gameObject()->GetComponent<ui::Panel>()) return p;
  return c->gameObject()->GetComponentInChildren<ui::Panel>(true);
}

ui::Panel* PanelOf(FurnitureManager* piece) {
  if (piece == nullptr) return nullptr;
  if (piece->panel) return piece->panel.get();
  // The cast selects the Component overload; without it this call would pick this same function
  // again and recurse without end.
  return PanelOf(static_cast<engine::Component*>(piece));
}

void SetSpriteDepth(const engine::Ref<ui::Sprite>& sprite, int depth) {
  if (sprite) sprite->SetDepth(depth);
}

constexpr float kBannerFloor = 100.0f;

}  // namespace

// The place in the sorted list becomes the panel depth, so an object lower in the cage is drawn
// over one standing behind it: heights 120, 40 and -30 get depths 0, 1 and 2. The heights are
// local positions, so they compare properly only while the parents of the gathered objects share
// one origin and scale.
void CageManager::UpdateCatDepth() {
  // Runs every frame: the lists are read in place and the order list keeps its room.
  catObjectList.clear();
  const auto shown = [](const auto& ref) {
    const auto* c = ref.get();
    return c != nullptr && c->gameObject()->activeInHierarchy();
  };
  for (auto& ref : catList) {
    if (!shown(ref)) continue;
    CatManager* cat = ref.get();
    catObjectList.push_back({cat->transform().localPosition(), cat->panel ? cat->panel.get() : PanelOf(cat)});
  }
  // Unlike hamsters and decorations, these pieces are not tested for being active, so a hidden one
  // still takes a place in the order. An entry without a panel keeps its place too, and its number
  // simply goes unused.
  const auto addPiece = [&](FurnitureManager* piece) {
    if (piece == nullptr) return;
    catObjectList.push_back({piece->transform().localPosition(), PanelOf(piece)});
  };
  addPiece(toy.get());
  addPiece(hurdle.get());
  addPiece(wheel.get());
  if (decorationManager) {
    for (auto& ref : decorationManager->decorationList) {
      if (!shown(ref)) continue;
      // The decoration's drawing panel sits on the piece that moves, so the piece's position is
      // the panel's place in the cage.
      catObjectList.push_back({ref->transform().localPosition(), PanelOf(ref.get())});
    }
  }
  addPiece(pool.get());
  addPiece(bed.get());
  addPiece(slide.get());
  addPiece(swing.get());
  for (auto& ref : hamsterAnimationList) {
    if (!shown(ref)) continue;
    HamsterAnimation* model = ref.get();
    catObjectList.push_back({model->transform().localPosition(), model->panel ? model->panel.get() : PanelOf(model)});
  }
  // Higher objects first; equal whole heights keep the order they were gathered in (an insertion
  // sort: stable, in place, and the list holds a few dozen objects).
  const auto higher = [](const CatObject& a, const CatObject& b) {
    // The casts drop the fraction, so 10.9 and 10.2 both count as 10 and tie. Objects less than a
    // unit apart can then keep their gathering order instead of swapping with small movements.
    return static_cast<int32_t>(b.pos.y) - static_cast<int32_t>(a.pos.y) < 0;
  };
  for (auto it = catObjectList.begin(); it != catObjectList.end(); ++it) {
    // Everything before it is already sorted. upper_bound finds the first entry that the new one
    // is higher than, and rotate moves the new one there: 50, 20 followed by 30 becomes 50, 30,
    // 20. Landing behind equal heights is what keeps the sort stable.
    std::rotate(std::upper_bound(catObjectList.begin(), it, *it, higher), it, it + 1);
  }
  for (size_t i = 0; i < catObjectList.size(); ++i) {
    if (catObjectList[i].panel) catObjectList[i].panel->SetDepth(static_cast<int>(i));
  }
  const int n = static_cast<int>(catObjectList.size());
  ui::Panel* slidePanel = PanelOf(slide.get());
  ui::Panel* poolPanel = PanelOf(pool.get());
  // Must run after the depths above are dealt out, because it reads the new depths of the slide
  // and the pool. With the slide at 4 a sliding hamster gets 5, in front of it; with the pool at 6
  // a drinking one gets 5, behind it. If both flags are set, the pool's value wins because it is
  // written last.
  const auto raise = [&](CatManager* cat) {
    ui::Panel* panel = cat->panel ? cat->panel.get() : PanelOf(cat);
    if (panel != nullptr && cat->slideFlag && slidePanel != nullptr) panel->SetDepth(slidePanel->depth() + 1);
    if (panel != nullptr && cat->drinkWaterFlag && poolPanel != nullptr) panel->SetDepth(poolPanel->depth() - 1);
    // Starting at 2 * n puts these sprites above the numbers dealt to the panels. With 20 objects
    // the panels hold 0 to 19, the badges 40 to 42 and the sprite of a held hamster 43.
    SetSpriteDepth(cat->fukidasiSprite, 2 * n);
    SetSpriteDepth(cat->feelingSprite, 2 * n + 1);
    SetSpriteDepth(cat->heartSprite, 2 * n + 2);
    SetSpriteDepth(cat->exclamationSprite, 2 * n + 2);
    if (cat->catchFlag) SetSpriteDepth(cat->catSprite, 2 * n + 3);
  };
  for (auto& ref : catList) {
    if (shown(ref)) raise(ref.get());
  }
  for (auto& ref : hamsterAnimationList) {
    if (shown(ref)) raise(ref.get());
  }
  ChangeItemDepth(toy.get());
  ChangeItemDepth(hurdle.get());
  ChangeItemDepth(wheel.get());
  if (decorationManager) {
    for (auto& ref : decorationManager->decorationList) {
      if (shown(ref)) ChangeItemDepth(ref.get());
    }
  }
  ChangeItemDepth(pool.get());
  ChangeItemDepth(bed.get());
  ChangeItemDepth(slide.get());
  ChangeItemDepth(swing.get());
}

// Derives z from the height: at WallY the piece sits at templateZ, and one CageHeight further up
// adds DepthMax. Starting from templateZ rather than the current z keeps repeated calls from
// adding up.
void CageManager::ChangeItemDepth(FurnitureManager* piece) {
  if (piece == nullptr) return;
  const float templateZ = piece->templateZ;
  engine::Vector3 p = piece->transform().localPosition();
  p.z = templateZ + (p.y - CatManager::WallY) / CatManager::CageHeight * CatManager::DepthMax;
  piece->transform().SetLocalPosition(p);
}

void CageManager::ChangeHurdleSprite() {
  FurnitureManager* piece = hurdle.get();
  if (piece == nullptr || !piece->itemSprite) return;
  piece->itemSprite->SetAlpha(CheckHurdleCat() ? 0.0f : 1.0f);
}

// The three sprites change together, so no part of the swing stays visible while a hamster is on
// it. Using alpha leaves their objects active.
void CageManager::ChangeSwingSprite() {
  SwingManager* piece = swing.get();
  if (piece == nullptr) return;
  const float alpha = CheckSwingCat() ? 0.0f : 1.0f;
  if (piece->itemSprite) piece->itemSprite->SetAlpha(alpha);
  if (piece->useHideSprite) piece->useHideSprite->SetAlpha(alpha);
  if (piece->roof) piece->roof->SetAlpha(alpha);
}

// Not repeatable: each call takes another 100 off the gap, so 0 becomes -100 and then -200. The
// gap has to change before the walls are reset.
void CageManager::InitFurnitureBannerAdBalance(FurnitureManager* piece) {
  if (piece == nullptr || !piece->stationaryMove) return;
  StationaryMove& move = *piece->stationaryMove;
  move.WallYUnderGap -= kBannerFloor;
  move.InitWallReset();
}

void CageManager::InitCatBannerAdBalance(CatManager* hamster) {
  if (hamster == nullptr) return;
  hamster->WallYUnderGap -= kBannerFloor;
  hamster->InitWall();
}

// Does nothing until the balance succeeds, so it can be called repeatedly while the layout is
// still pending. The offset is also passed to trainingLevelManager, which keeps its own copy.
void CageManager::UpdateBannerAdBalance() {
  if (initBannerAdBalance || !bannerAdBalance) return;
  // The balance reports whether it moved the layout, and by how much.
  if (const auto* balance = bannerAdBalance->GetComponent<BannerAdBalance>(); balance && balance->success) {
    bannerAdBalanceSuccess = true;
    bannerDifferencePos = balance->differencePos;
    if (trainingLevelManager) {
      trainingLevelManager->bannerAdBalanceSuccess = true;
      trainingLevelManager->bannerDifferencePos = balance->differencePos;
    }
  }
  if (!bannerAdBalanceSuccess) return;
  // Set before the banner test, so the work is finished either way: with BannerDisp on, the floor
  // limits stay as they are and are not looked at here again.
  initBannerAdBalance = true;
  if (DiamondShop::BannerDisp.Get()) return;
  for (FurnitureManager* piece :
       {static_cast<FurnitureManager*>(bowl.get()), static_cast<FurnitureManager*>(bed.get()), pool.get(), hurdle.get(),
        toy.get(), slide.get(), static_cast<FurnitureManager*>(wheel.get()),
        static_cast<FurnitureManager*>(swing.get())}) {
    InitFurnitureBannerAdBalance(piece);
  }
  if (decorationManager) {
    for (auto& piece : decorationManager->decorationList) InitFurnitureBannerAdBalance(piece.get());
  }
  for (auto& cat : catList) InitCatBannerAdBalance(cat.get());
}

// Bowl, food and swing are redrawn by calls of their own and return early; the other pieces share
// the call after the switch. Of the ground, background and fence lists only the first entry is
// redrawn. An unlisted category or an absent piece changes nothing.
void CageManager::ChangeFurnitureSprite(int32_t category, int32_t itemId, int32_t oldItemId) {
  using C = shops::Category;
  const auto first = [](std::vector<engine::Ref<FurnitureManager>>& list) -> FurnitureManager* {
    return list.empty() ? nullptr : list.front().get();
  };
  FurnitureManager* plain = nullptr;
  switch (static_cast<C>(category)) {
    case C::Bed: plain = bed.get(); break;
    case C::Bowl:
      if (bowl) bowl->ChangeSprite(itemId);
      return;
    case C::Pool: plain = pool.get(); break;
    case C::Ground: plain = first(ground); break;
    case C::Toy: plain = toy.get(); break;
    case C::Food:
      if (bowl) bowl->ChangeFoodSprite(itemId);
      return;
    case C::BackGround: plain = first(backGround); break;
    case C::Fence: plain = first(fence); break;
    case C::Hurdle: plain = hurdle.get(); break;
    case C::Decoration:
      // For decorations oldItemId is a position counted from 1, not an index: with three
      // decorations, 1 selects entry 0 and 3 selects entry 2, while 0 and 4 select nothing.
      if (decorationManager && oldItemId >= 1 &&
          oldItemId <= static_cast<int32_t>(decorationManager->decorationList.size())) {
        plain = decorationManager->decorationList[static_cast<size_t>(oldItemId - 1)].get();
      }
      break;
    case C::Wheel: plain = wheel.get(); break;
    case C::Slide: plain = slide.get(); break;
    case C::Swing:
      if (swing) swing->ChangeSprite(itemId);
      return;
    default: return;
  }
  if (plain != nullptr) plain->ChangeSprite(itemId);
}

// Pieces that are absent or have no stationaryMove are skipped. The callbacks hold a plain pointer
// to this manager, so it must outlive their use. Only the toy reacts to being thrown and to coming
// to rest.
void CageManager::InitItem() {
  const auto bind = [](FurnitureManager* piece, auto&& setup) {
    if (piece != nullptr && piece->stationaryMove) setup(*piece->stationaryMove);
  };
  bind(bed.get(), [this](StationaryMove& m) { m.catchAction = [this](const engine::Vector3& v) { CatchBed(v); }; });
  bind(toy.get(), [this](StationaryMove& m) {
    m.catchAction = [this](const engine::Vector3& v) { CatchToy(v); };
    m.throwAction = [this](const engine::Vector3& v) { ThrowToy(v); };
    m.stopAction = [this](const engine::Vector3& v) { StopToy(v); };
  });
  bind(wheel.get(), [this](StationaryMove& m) { m.catchAction = [this](const engine::Vector3& v) { CatchWheel(v); }; });
  bind(swing.get(), [this](StationaryMove& m) { m.catchAction = [this](const engine::Vector3& v) { CatchSwing(v); }; });
}
