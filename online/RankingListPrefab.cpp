/*
 * Lays out a scrolling list and its limit lines from `top`, the y of the template row. The
 * RankingIndex comes back without its labels, which are left to the caller.
 */
#include "online/RankingListPrefab.h"

#include "engine/physics/BoxCollider.h"
#include "online/RankingIndex.h"
#include "shell/ScenePrefab.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

namespace online {

RankingList BuildRankingList(engine::GameObject* frame, int top, int height, int clipWidth, int rowWidth) {
  RankingList list;
  engine::GameObject* panel = shell::Place("List", frame, {0, 0, -1});
  list.clip = panel->AddComponent<ui::Panel>();
  list.clip->clipping = ui::Clipping::SoftClip;
  // The region is given by its centre. With `top` 100 and `height` 400 the centre is -55 and the
  // view runs from 145 to -255; the row, 84 high, reaches 142 and so starts inside it.
  list.clip->baseClipRegion = {{0, static_cast<float>(top + 45 - height / 2)},
                               {static_cast<float>(clipWidth), static_cast<float>(height)}};
  panel->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  list.row = shell::Place("Index", panel, {0, static_cast<float>(top), 0});
  shell::MakeSprite("Frame", list.row, {}, "ranking_frame", rowWidth, 84)
      ->gameObject()
      ->AddComponent<engine::BoxCollider>()
      ->size = {static_cast<float>(rowWidth), 84, 0};
  list.row->AddComponent<ui::DragScrollView>();
  list.index = list.row->AddComponent<RankingIndex>();
  return list;
}

// The lines hang on the frame, not on the list's panel, so they stay put while the list scrolls.
// For `top` 100 and `height` 400 they stand at 190 and -390, beyond the view by more than half a
// row.
RankingListLimits PlaceRankingListLimits(engine::GameObject* frame, int top, int height) {
  return {shell::Place("LimitTop", frame, {0, static_cast<float>(top + 90), 0}),
          shell::Place("LimitBottom", frame, {0, static_cast<float>(top - height - 90), 0})};
}

}  // namespace online
