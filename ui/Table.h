#pragma once
// Lays its children out in rows and columns sized to them: each column as wide as its widest
// child, each row as high as its highest (a child's size is the box around its active widgets),
// with padding around every cell. `columns` children make a row (0: one row). Rows run down
// from the table's origin, or up with Direction::Up. The pivot places the whole table around
// the origin, the cell alignment places each child in its cell. It lays out at start, on
// Reposition, and in the next frame after repositionNow is set.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "ui/LayoutChildren.h"
#include "ui/Widget.h"

namespace ui {

class Table : public engine::Component {
 public:
  enum class Direction { Down, Up };

  int columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;
  Pivot cellAlignment = Pivot::TopLeft;
  bool hideInactive = true;
  engine::Vector2 padding;
  bool repositionNow = false;
  ChildOrder onCustomSort;
  std::function<void()> onReposition;

  std::vector<engine::GameObject*> GetChildList() const;
  void Reposition();

  void Start() override;
  void Update() override;
};

}  // namespace ui
