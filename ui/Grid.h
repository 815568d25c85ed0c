#pragma once
// Lays its children out in cells of a fixed size: in rows left to right (horizontal
// arrangement) or in columns top to bottom (vertical), starting a new row or column after
// maxPerLine children (0: never). The pivot says which point of the whole grid sits at the grid
// object's origin (top-left: the first cell). Children keep their depth. It lays out at start,
// on Reposition, and in the next frame after repositionNow is set.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "ui/LayoutChildren.h"
#include "ui/Widget.h"

namespace ui {

class Grid : public engine::Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  bool hideInactive = false;
  bool repositionNow = false;
  ChildOrder onCustomSort;
  std::function<void()> onReposition;

  std::vector<engine::GameObject*> GetChildList() const;
  void Reposition();

  void Start() override;
  void Update() override;
};

}  // namespace ui
