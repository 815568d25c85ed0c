/*
 * Places children in two passes: the first gives each a column and row and finds the largest of
 * both, the second shifts the cells by the pivot and writes local positions. The shift needs the
 * full extent, so it cannot be known during the first pass.
 */
#include "ui/Grid.h"

#include <algorithm>

namespace ui {

std::vector<engine::GameObject*> Grid::GetChildList() const {
  return LayoutChildren(*gameObject(), hideInactive, sorting, onCustomSort);
}

void Grid::Start() { Reposition(); }

void Grid::Update() {
  if (!repositionNow) return;
  // Cleared before the layout, so an onReposition callback that sets it again gets another layout
  // in a later Update.
  repositionNow = false;
  Reposition();
}

void Grid::Reposition() {
  const std::vector<engine::GameObject*> children = GetChildList();
  // One more than the child count never wraps and keeps the divisor above zero for an empty grid.
  const int perLine = maxPerLine > 0 ? maxPerLine : static_cast<int>(children.size()) + 1;
  int maxColumn = 0;
  int maxRow = 0;
  std::vector<std::pair<int, int>> cells;  // (column, row)
  for (size_t i = 0; i < children.size(); ++i) {
    const int n = static_cast<int>(i);
    const bool rows = arrangement == Arrangement::Horizontal;
    const int column = rows ? n % perLine : n / perLine;
    const int row = rows ? n / perLine : n % perLine;
    cells.emplace_back(column, row);
    maxColumn = std::max(maxColumn, column);
    maxRow = std::max(maxRow, row);
  }
  const engine::Vector2 po = PivotOffset(pivot);
  // With po.x = 0.5, two columns and cellWidth 200, shiftX is 100 and the columns sit at -100 and
  // 100.
  const float shiftX = po.x * static_cast<float>(maxColumn) * cellWidth;
  const float shiftY = (po.y - 1.0f) * static_cast<float>(maxRow) * cellHeight;
  for (size_t i = 0; i < children.size(); ++i) {
    engine::Transform& tr = children[i]->transform();
    const float x = static_cast<float>(cells[i].first) * cellWidth - shiftX;
    const float y = -static_cast<float>(cells[i].second) * cellHeight - shiftY;
    tr.SetLocalPosition({x, y, tr.localPosition().z});
  }
  if (onReposition) onReposition();
}

}  // namespace ui
