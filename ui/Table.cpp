/*
 * Measures each child's box of widgets, derives column widths and row heights from the boxes, and
 * then moves the children into their cells. Reposition does all of it in one pass over the list
 * from GetChildList, whose order decides the cells; Start calls it directly and Update calls it
 * when the flag is set. Sizes are measured before any child moves, because one wide child shifts
 * the columns after it.
 */
#include "ui/Table.h"

#include <algorithm>

namespace ui {
namespace {

// The box around the child's active widgets in the table's coordinates, relative to the
// child's own position; an empty box at the child without widgets.
DrawingRect ChildBounds(const engine::Transform& table, engine::GameObject& child) {
  const engine::Vector3 origin = child.transform().localPosition();
  bool any = false;
  DrawingRect b;
  for (const Widget* w : child.GetComponentsInChildren<Widget>()) {
    if (!w->enabled()) continue;
    for (const engine::Vector3& corner : w->worldCorners()) {
      // Taking off the child's own position makes the box independent of where an earlier layout
      // put it, so laying out twice gives the same result.
      const engine::Vector3 p = table.InverseTransformPoint(corner) - origin;
      if (!any) {
        // The first corner seeds the box. Starting from zeros would pull in the child's origin:
        // corners from x 10 to 30 would measure 30 wide instead of 20.
        b = {p.x, p.y, p.x, p.y};
        any = true;
      }
      b.left = std::min(b.left, p.x);
      b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y);
      b.top = std::max(b.top, p.y);
    }
  }
  return b;
}

}  // namespace

std::vector<engine::GameObject*> Table::GetChildList() const {
  return LayoutChildren(*gameObject(), hideInactive, sorting, onCustomSort);
}

void Table::Start() { Reposition(); }

void Table::Update() {
  if (!repositionNow) return;
  // Cleared before the layout, so an onReposition handler that sets it again gets another layout
  // in the next frame.
  repositionNow = false;
  Reposition();
}

void Table::Reposition() {
  const std::vector<engine::GameObject*> children = GetChildList();
  // At least 1 even without children, as it divides below.
  const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(children.size(), 1);
  // Rounds up, so a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const size_t rows = (children.size() + perRow - 1) / perRow;
  std::vector<DrawingRect> bounds;
  std::vector<float> widths(perRow, 0.0f), heights(rows, 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    bounds.push_back(ChildBounds(transform(), *children[i]));
    const engine::Vector2 size = bounds.back().size();
    widths[i % perRow] = std::max(widths[i % perRow], size.x);
    heights[i / perRow] = std::max(heights[i / perRow], size.y);
  }
  // Where each column starts (left edge) and each row starts (edge nearest the origin).
  std::vector<float> columnX(perRow, 0.0f), rowY(rows, 0.0f);
  float totalWidth = 0, totalHeight = 0;
  for (size_t c = 0; c < perRow; ++c) {
    // With padding 5 and widths 40 and 60, the columns start at 5 and 55 and the total is 120.
    columnX[c] = totalWidth + padding.x;
    totalWidth += widths[c] + 2 * padding.x;
  }
  for (size_t r = 0; r < rows; ++r) {
    rowY[r] = totalHeight + padding.y;
    totalHeight += heights[r] + 2 * padding.y;
  }
  const engine::Vector2 po = PivotOffset(pivot);
  const engine::Vector2 align = PivotOffset(cellAlignment);
  const bool down = direction == Direction::Down;
  // The whole table spans x 0 … totalWidth and y −totalHeight … 0 (down) or 0 … totalHeight (up).
  const float shiftX = po.x * totalWidth;
  // For rows running down, a top pivot shifts by 0 and a bottom pivot by -totalHeight, which,
  // subtracted below, lifts the table above the origin.
  const float shiftY = down ? (po.y - 1.0f) * totalHeight : po.y * totalHeight;
  for (size_t i = 0; i < children.size(); ++i) {
    const size_t c = i % perRow;
    const size_t r = i / perRow;
    const DrawingRect& b = bounds[i];
    const engine::Vector2 size = b.size();
    const float cellLeft = columnX[c];
    const float cellBottom = down ? -rowY[r] - heights[r] : rowY[r];
    // Subtracting b.left puts the box, not the object's position, at the cell's edge: a centred
    // child 40 wide has b.left -20 and so sits 20 right of it.
    const float x = cellLeft + (widths[c] - size.x) * align.x - b.left;
    const float y = cellBottom + (heights[r] - size.y) * align.y - b.bottom;
    engine::Transform& tr = children[i]->transform();
    tr.SetLocalPosition({x - shiftX, y - shiftY, tr.localPosition().z});
  }
  if (onReposition) onReposition();
}

}  // namespace ui
