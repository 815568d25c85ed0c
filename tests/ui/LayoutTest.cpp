#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/DragScrollView.h"
#include "ui/Grid.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"
#include "ui/SpringPanel.h"
#include "ui/Table.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class Layout : public testsupport::EngineTest {
 protected:
  static GameObject* Child(GameObject* parent, const std::string& name, int w = 0, int h = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition({0, 0, -3});
    if (w > 0) {
      auto* s = go->AddComponent<ui::Sprite>();
      s->SetDimensions(w, h);
      s->SetPivot(ui::Pivot::Center);
    }
    return go;
  }
  static Vector3 At(const GameObject* go) { return go->transform().localPosition(); }
};

TEST_F(Layout, AGridFillsRowsOfFixedCellsAndSkipsHiddenChildrenWhenAsked) {
  GameObject* list = GameObject::Create("icons");
  auto* grid = list->AddComponent<ui::Grid>();
  grid->cellWidth = 130;
  grid->cellHeight = 130;
  grid->maxPerLine = 3;
  grid->hideInactive = true;
  std::vector<GameObject*> icons;
  for (int i = 0; i < 5; ++i) icons.push_back(Child(list, "icon" + std::to_string(i)));
  icons[1]->SetActive(false);
  grid->Reposition();
  EXPECT_EQ(At(icons[0]), (Vector3{0, 0, -3}));  // depth kept
  EXPECT_EQ(At(icons[2]), (Vector3{130, 0, -3}));
  EXPECT_EQ(At(icons[3]), (Vector3{260, 0, -3}));
  EXPECT_EQ(At(icons[4]), (Vector3{0, -130, -3}));

  // Columns instead of rows, centred on the grid's origin, in name order.
  grid->arrangement = ui::Grid::Arrangement::Vertical;
  grid->maxPerLine = 2;
  grid->pivot = ui::Pivot::Center;
  grid->hideInactive = false;
  grid->sorting = ui::Sorting::Alphabetic;
  icons[0]->SetName("z");
  grid->repositionNow = true;
  Step();
  // By name: icon1, icon2, icon3, icon4, z (the first child), in columns of two.
  EXPECT_EQ(At(icons[1]), (Vector3{-130, 65, -3}));
  EXPECT_EQ(At(icons[2]), (Vector3{-130, -65, -3}));
  EXPECT_EQ(At(icons[3]), (Vector3{0, 65, -3}));
  EXPECT_EQ(At(icons[0]), (Vector3{130, 65, -3}));
  EXPECT_FALSE(grid->repositionNow);
}

TEST_F(Layout, ATableSizesColumnsAndRowsToItsChildren) {
  GameObject* go = GameObject::Create("table");
  auto* table = go->AddComponent<ui::Table>();
  table->columns = 2;
  table->padding = {5, 5};
  GameObject* a = Child(go, "a", 100, 40);
  GameObject* b = Child(go, "b", 60, 20);
  GameObject* c = Child(go, "c", 80, 60);
  int repositioned = 0;
  table->onReposition = [&] { ++repositioned; };
  table->Reposition();
  // Column widths 100 and 60, row heights 40 and 60; each cell padded by 5 on every side.
  // Centre-pivot children sit at their top-left corner plus half their size.
  EXPECT_EQ(At(a), (Vector3{5 + 50, -5 - 20, -3}));
  EXPECT_EQ(At(b), (Vector3{115 + 30, -5 - 10, -3}));
  EXPECT_EQ(At(c), (Vector3{5 + 40, -55 - 30, -3}));
  EXPECT_EQ(repositioned, 1);
}

TEST_F(Layout, AScrollViewMovesItsContentUnderAFixedClipRegionAndSpringsBackWithinIt) {
  GameObject* view = GameObject::Create("list panel");
  auto* panel = view->AddComponent<ui::Panel>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->baseClipRegion = {{0, 0}, {200, 300}};
  auto* scroll = view->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  // A column of content 600 high, its top at the top of the region.
  GameObject* content = Child(view, "rows", 180, 600);
  content->transform().SetLocalPosition({0, -150, 0});
  auto* drag = content->AddComponent<ui::DragScrollView>();
  Step();
  EXPECT_EQ(drag->scrollView, scroll);

  // Dragging up by 100 (no UI camera: screen pixels are panel units); sideways is ignored.
  drag->OnPress(true);
  scroll->Drag({30, 100});
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_EQ(view->transform().localPosition(), (Vector3{0, 100, 0}));
  EXPECT_EQ(panel->clipOffset, (Vector2{0, -100}));
  EXPECT_EQ(scroll->CalculateConstrainOffset(), (Vector3{0, 0, 0}));

  // Dragged down past the top, it springs back when let go.
  scroll->Drag({0, -300});  // 100 back to the top, then the 200 beyond it count half
  EXPECT_EQ(view->transform().localPosition(), (Vector3{0, -100, 0}));
  drag->OnPress(false);
  EXPECT_TRUE(view->GetComponent<ui::SpringPanel>()->enabled());
  Step(120);
  EXPECT_EQ(view->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(view->GetComponent<ui::SpringPanel>()->enabled());
  // The clip region never moved on screen.
  EXPECT_EQ(panel->clipOffset.x, 0.0f);
  EXPECT_NEAR(panel->clipOffset.y + view->transform().localPosition().y, 0.0f, 1e-3f);

  // A disabled view ignores drags; ResetPosition puts position and clip offset back.
  scroll->MoveRelative({0, 120, 0});
  scroll->SetEnabled(false);
  drag->OnPress(true);
  scroll->Drag({0, 50});
  EXPECT_EQ(view->transform().localPosition(), (Vector3{0, 120, 0}));
  scroll->ResetPosition();
  EXPECT_EQ(view->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(panel->clipOffset, (Vector2{0, 0}));
}

TEST_F(Layout, ReleasedWithMomentumTheContentRunsOnAndStops) {
  GameObject* view = GameObject::Create("map panel");
  auto* panel = view->AddComponent<ui::Panel>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->baseClipRegion = {{0, 0}, {200, 300}};
  auto* scroll = view->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  Child(view, "rows", 180, 3000)->transform().SetLocalPosition({0, -1350, 0});
  int stopped = 0;
  scroll->onStoppedMoving = [&] { ++stopped; };
  Step();
  scroll->Press(true);
  scroll->Drag({0, 10});
  scroll->Press(false);
  const float released = view->transform().localPosition().y;
  Step(10);
  EXPECT_GT(view->transform().localPosition().y, released);
  Step(120);
  const float rest = view->transform().localPosition().y;
  Step(10);
  EXPECT_EQ(view->transform().localPosition().y, rest);
  EXPECT_EQ(stopped, 1);
}

}  // namespace
