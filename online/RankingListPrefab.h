#pragma once
// The scrolling list of a leaderboard window: a panel under the window's frame that clips its rows
// to the view and is moved by dragging, its template row ("Index": a frame picture the drag starts
// on, and the row's component the manager copies once an entry), and the two lines above and below
// the view at which a row leaves it and is moved to the list's other end.

#include "engine/GameObject.h"

class RankingIndex;
namespace ui {
class Panel;
}

namespace online {

struct RankingList {
  ui::Panel* clip = nullptr;
  engine::GameObject* row = nullptr;
  RankingIndex* index = nullptr;
};

// The list `clipWidth` wide showing `height` units from 45 above its template row, which stands
// `rowWidth` wide at `top`.
RankingList BuildRankingList(engine::GameObject* frame, int top, int height, int clipWidth, int rowWidth);

struct RankingListLimits {
  engine::GameObject* top = nullptr;
  engine::GameObject* bottom = nullptr;
};

// The lines a row passes to leave the view of a list built with the same `top` and `height`.
RankingListLimits PlaceRankingListLimits(engine::GameObject* frame, int top, int height);

}  // namespace online
