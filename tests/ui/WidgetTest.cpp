/*
 * Checks the geometry, alpha, depth, text measuring and picture sizes of widgets, mostly by
 * setting a property and reading the derived value straight back. No Step is taken, so these
 * values must be up to date as soon as a setter returns. Layout starts from a widget's size and
 * pivot, goes through the transforms of its parents for world positions, and through the panels
 * above it for alpha, ranking and clipping. The last test sends a message down from the UI roots.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/Atlas.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Root.h"
#include "ui/Sprite.h"
#include "ui/Texture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ui::Pivot;

class Widgets : public testsupport::EngineTest {
 protected:
  // Without a parent the object stands on its own, so its local and world placement agree.
  template <class W>
  static W* Make(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<W>();
  }
};

TEST_F(Widgets, ThePivotPlacesTheRectangleAroundTheObject) {
  auto* w = Make<ui::Sprite>("w");
  w->SetDimensions(100, 20);
  struct Case {
    Pivot pivot;
    ui::DrawingRect rect;
  };
  // Each rectangle is left, bottom, right, top, measured from the object. With Pivot::Right the
  // object sits on the middle of the right edge, so x runs from -100 to 0 and y from -10 to 10.
  const Case cases[] = {
      {Pivot::TopLeft, {0, -20, 100, 0}}, {Pivot::Top, {-50, -20, 50, 0}},        {Pivot::Center, {-50, -10, 50, 10}},
      {Pivot::Right, {-100, -10, 0, 10}}, {Pivot::BottomRight, {-100, 0, 0, 20}}, {Pivot::BottomLeft, {0, 0, 100, 20}},
  };
  for (const Case& c : cases) {
    w->SetPivot(c.pivot);
    EXPECT_EQ(w->drawingDimensions(), c.rect) << static_cast<int>(c.pivot);
  }
  // Top-left: the box around it is centred half its size right of and below the object.
  w->SetPivot(Pivot::TopLeft);
  EXPECT_EQ(w->drawingDimensions().center(), (Vector2{50, -10}));
}

TEST_F(Widgets, WorldRectangleFollowsThePlacementOfTheObjectAndItsParents) {
  GameObject* root = GameObject::Create("root");
  root->transform().SetLocalScale({0.5f, 0.5f, 1});
  root->transform().SetLocalPosition({10, 10, 0});
  auto* w = Make<ui::Sprite>("button", root);
  w->transform().SetLocalPosition({40, 0, 0});
  w->SetDimensions(80, 40);
  // The centre lands at 10 + 40 * 0.5 = 30 across and 10 up, and the size halves to 40 by 20. That
  // gives x from 10 to 50 and y from 0 to 20, written here as corner and size.
  EXPECT_EQ(w->worldRect(), (engine::Rect{10, 0, 40, 20}));
  const auto corners = w->worldCorners();
  EXPECT_EQ(corners[0], (Vector3{10, 0, 0}));   // bottom-left
  EXPECT_EQ(corners[2], (Vector3{50, 20, 0}));  // top-right
}

TEST_F(Widgets, PanelsFadeAndOrderTheirWidgetsAndClipToTheirRegion) {
  auto* outer = Make<ui::Panel>("outer");
  outer->SetAlpha(0.5f);
  outer->SetDepth(2);
  auto* inner = Make<ui::Panel>("inner", outer->gameObject());
  inner->SetAlpha(0.5f);
  inner->SetDepth(-1);
  auto* front = Make<ui::Sprite>("front", outer->gameObject());
  front->SetDepth(1);
  auto* back = Make<ui::Sprite>("back", inner->gameObject());
  back->SetDepth(40);
  back->SetAlpha(0.8f);
  // Its own alpha times that of both panels above it: 0.8 * 0.5 * 0.5.
  EXPECT_FLOAT_EQ(back->finalAlpha(), 0.2f);
  // The nearest panel above owns the widget, not the outermost.
  EXPECT_EQ(back->panel(), inner);
  // The panel's depth ranks before the widget's own.
  EXPECT_GT(front->raycastDepth(), back->raycastDepth());

  inner->clipping = ui::Clipping::SoftClip;
  inner->baseClipRegion = {{0, 0}, {100, 50}};
  inner->clipOffset = {40, 0};
  EXPECT_EQ(inner->finalClipRegion().center, (Vector2{40, 0}));
  // The offset moves the 100 by 50 region to x from -10 to 90 and y from -25 to 25, so 85 is
  // inside and -20 is not.
  EXPECT_TRUE(inner->IsVisible({85, 20, 0}));
  EXPECT_FALSE(inner->IsVisible({-20, 0, 0}));
  EXPECT_TRUE(outer->IsVisible({-20, 0, 0}));  // no clipping of its own
}

TEST_F(Widgets, LabelsMeasureTheirPrintedTextWithoutMarksAndBreakWhereTheyOverflow) {
  auto* label = Make<ui::Label>("label");
  label->SetDimensions(400, 100);
  label->SetFontSize(20);
  label->SetText("Hello");
  // At font size 20 these letters are 10 wide each, and a line is 20 high.
  EXPECT_EQ(label->printedSize(), (Vector2{50, 20}));
  label->SetText("[0088FF]ab[-]\n[b]あいう[/b]");
  EXPECT_EQ(label->processedText(), "ab\nあいう");
  // The kana are 20 wide each, so the second line sets the width at 60; two lines make 40.
  EXPECT_EQ(label->printedSize(), (Vector2{60, 40}));
  label->SetSupportEncoding(false);
  EXPECT_EQ(label->processedText(), "[0088FF]ab[-]\n[b]あいう[/b]");
  label->SetSupportEncoding(true);
  label->SetSpacing(2, 4);
  // Spacing counts only between characters and between lines: two gaps of 2 in the widest line,
  // one gap of 4 between the lines.
  EXPECT_EQ(label->printedSize(), (Vector2{64, 44}));
  label->SetSpacing(0, 0);

  label->SetOverflow(ui::Overflow::ResizeFreely);
  label->SetText("1234");
  EXPECT_EQ(label->width(), 40);
  EXPECT_EQ(label->height(), 20);

  label->SetOverflow(ui::Overflow::ResizeHeight);
  label->SetWidth(30);
  label->SetText("abcdefg");  // 3 characters a line
  // A width of 30 holds three letters of 10, so seven letters need three lines, and the height
  // grows to 60.
  EXPECT_EQ(label->processedText(), "abc\ndef\ng");
  EXPECT_EQ(label->height(), 60);
  label->SetText("");
  // Empty text measures zero in height as well, not one blank line.
  EXPECT_EQ(label->printedSize(), (Vector2{0, 0}));
}

TEST_F(Widgets, SpritesTakeThePixelSizeTheirAtlasKnows) {
  const ui::Atlas atlas = ui::Atlas::Register("Common", {{"button_ok", 120, 48}, {"heart", 32, 30}});
  auto* sprite = Make<ui::Sprite>("sprite");
  sprite->SetAtlas(ui::Atlas::Find("Common"));
  EXPECT_EQ(sprite->atlas(), atlas);
  sprite->SetSpriteName("button_ok");
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 120);
  EXPECT_EQ(sprite->height(), 48);
  sprite->SetSpriteName("not_in_the_atlas");
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 120);  // unknown picture: size kept
  // Looking up an unknown name gives an empty atlas to test for.
  EXPECT_TRUE(ui::Atlas::Find("Missing").empty());

  // Fill amounts are clamped to the range 0 to 1 at both ends.
  sprite->SetFillAmount(1.7f);
  EXPECT_EQ(sprite->fillAmount(), 1.0f);
  sprite->SetFillAmount(-1);
  EXPECT_EQ(sprite->fillAmount(), 0.0f);

  auto* texture = Make<ui::Texture>("picture");
  texture->SetMainTexture("help_8", 640, 480);
  texture->uvRect = {0, 0, 0.5f, 1};
  texture->MakePixelPerfect();
  // The size follows the part shown: uvRect covers half the width, 640 * 0.5, and the full height.
  EXPECT_EQ(texture->width(), 320);
  EXPECT_EQ(texture->height(), 480);
}

// Counts "OnLocalize" messages.
class Localized : public engine::Component {
 public:
  int count = 0;
  void OnLocalize() { ++count; }
  const engine::MessageTable& Messages() const override {
    // Passes the base class's table along, so its messages stay reachable beside the new one.
    static const engine::MessageTable table({{"OnLocalize", &Localized::OnLocalize}}, Component::Messages());
    return table;
  }
};

TEST_F(Widgets, ABroadcastReachesEveryRootAndTheActiveObjectsBelowIt) {
  auto* first = Make<ui::Root>("UI Root");
  auto* second = Make<ui::Root>("Popup Root");
  auto* a = GameObject::Create("a", first->gameObject())->AddComponent<Localized>();
  // Two levels below its root, to show that the message goes deeper than direct children.
  auto* b = GameObject::Create("b", GameObject::Create("panel", second->gameObject()))->AddComponent<Localized>();
  auto* hidden = GameObject::Create("hidden", second->gameObject())->AddComponent<Localized>();
  hidden->gameObject()->SetActive(false);
  auto* outside = GameObject::Create("outside")->AddComponent<Localized>();
  // Roots are listed in the order they were made.
  EXPECT_EQ(ui::Root::list(), (std::vector<ui::Root*>{first, second}));
  ui::Root::Broadcast("OnLocalize");
  EXPECT_EQ(a->count, 1);
  EXPECT_EQ(b->count, 1);
  EXPECT_EQ(hidden->count, 0);
  EXPECT_EQ(outside->count, 0);
}

}  // namespace
