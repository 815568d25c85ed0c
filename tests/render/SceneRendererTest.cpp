// The screen stand-in on small scenes: what is painted where, in which order, clipped by which
// panel, faded and scaled as the widgets say.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace rendertest {

// A 200 × 200 screen whose UI root shows world (0, 0) at its middle, one unit a pixel.
class SceneRendererTest : public testsupport::EngineTest {
 protected:
  SceneRendererTest() : screen(200, 200), canvas(200, 200) {}

  ui::Sprite* Square(const std::string& name, engine::GameObject* parent, engine::Vector3 at, int size, int depth) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    auto* sprite = go->AddComponent<ui::Sprite>();
    sprite->SetSpriteName(name);
    sprite->SetDimensions(size, size);
    sprite->SetDepth(depth);
    return sprite;
  }
  // Canvas pixel of a screen point given from the screen's middle (y up).
  render::Rgba Pixel(int x, int y) const { return canvas.At(100 + x, 99 - y); }
  void Draw() { render::SceneRenderer().Draw(canvas); }

  testsupport::UiScreen screen;
  render::Canvas canvas;
};

bool SameColour(render::Rgba a, render::Rgba b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(SceneRendererTest, HigherDepthPaintsOverLowerWhateverTheCreationOrder) {
  ui::Sprite* top = Square("tile_top", screen.root(), {0, 0, 0}, 80, 5);
  ui::Sprite* bottom = Square("tile_bottom", screen.root(), {20, 0, 0}, 80, 1);
  Draw();
  const render::Rgba middle = Pixel(0, 0);
  // The overlap shows the top tile's colour; the part only the bottom tile covers shows its own.
  bottom->SetDepth(9);
  Draw();
  EXPECT_FALSE(SameColour(middle, Pixel(0, 0)));
  EXPECT_TRUE(SameColour(Pixel(0, 0), Pixel(50, 0)));
  top->SetDepth(10);
  Draw();
  EXPECT_TRUE(SameColour(middle, Pixel(0, 0)));
}

TEST_F(SceneRendererTest, AClippingPanelHidesWhatLiesOutsideItsRegionAndAPanelsDepthRanksFirst) {
  auto* clipped = engine::GameObject::Create("List", screen.root());
  auto* panel = clipped->AddComponent<ui::Panel>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->baseClipRegion = {{0, 0}, {40, 200}};
  panel->SetDepth(1);
  Square("tile_clipped", clipped, {0, 0, 0}, 100, 0);
  Draw();
  const render::Rgba background = Pixel(-90, 0);
  EXPECT_FALSE(SameColour(Pixel(0, 0), background));
  EXPECT_FALSE(SameColour(Pixel(15, 0), background));
  EXPECT_TRUE(SameColour(Pixel(30, 0), background)) << "outside the 40 pixels the panel shows";

  // A widget of a lower panel stays below the panel's widgets, however deep the widget itself.
  Square("tile_under", screen.root(), {0, 0, 0}, 60, 40000);
  Draw();
  const render::Rgba over = Pixel(0, 0);
  panel->SetDepth(-1);
  Draw();
  EXPECT_FALSE(SameColour(over, Pixel(0, 0)));
}

TEST_F(SceneRendererTest, AlphaScaleAndActivityChangeWhatIsPainted) {
  ui::Sprite* tile = Square("tile_faded", screen.root(), {0, 0, 0}, 40, 0);
  Draw();
  const render::Rgba background = Pixel(-90, 0);
  const render::Rgba full = Pixel(0, 0);
  EXPECT_TRUE(SameColour(Pixel(30, 0), background));

  tile->gameObject()->transform().SetLocalScale({2, 2, 1});
  Draw();
  EXPECT_TRUE(SameColour(Pixel(30, 0), full)) << "twice the size covers 80 pixels";

  auto* panel = tile->gameObject()->AddComponent<ui::Panel>();
  panel->SetAlpha(0.5f);
  Draw();
  const render::Rgba half = Pixel(0, 0);
  EXPECT_NEAR(half.r, (full.r + background.r) / 2, 3);
  EXPECT_NEAR(half.g, (full.g + background.g) / 2, 3);

  tile->gameObject()->SetActive(false);
  Draw();
  EXPECT_TRUE(SameColour(Pixel(0, 0), background));
}

TEST_F(SceneRendererTest, AFilledSpritePaintsItsFractionAndAnUnnamedSpriteNothing) {
  ui::Sprite* gauge = Square("tile_gauge", screen.root(), {0, 0, 0}, 100, 0);
  gauge->type = ui::SpriteType::Filled;
  gauge->fillDirection = ui::FillDirection::Horizontal;
  gauge->SetFillAmount(0.5f);
  Draw();
  const render::Rgba background = Pixel(-99, 90);
  EXPECT_FALSE(SameColour(Pixel(-20, 0), background));
  EXPECT_TRUE(SameColour(Pixel(20, 0), background));

  gauge->SetSpriteName("");
  Draw();
  EXPECT_TRUE(SameColour(Pixel(-20, 0), background));
}

TEST_F(SceneRendererTest, ACameraThatIsOffOrMasksTheLayerOutShowsNothingOfIt) {
  ui::Sprite* tile = Square("tile_seen", screen.root(), {0, 0, 0}, 80, 0);
  Draw();
  const render::Rgba background = Pixel(-90, 0);
  ASSERT_FALSE(SameColour(Pixel(0, 0), background));
  auto* camera = screen.root()->GetComponent<engine::Camera>();

  camera->cullingMask = ~(1 << 5);
  tile->gameObject()->SetLayer(5);
  Draw();
  EXPECT_TRUE(SameColour(Pixel(0, 0), background)) << "layer 5 is masked out";
  tile->gameObject()->SetLayer(0);

  // A second camera keeps the screen drawn while the UI root's is off.
  engine::GameObject::Create("Other")->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
  camera->SetEnabled(false);
  Draw();
  EXPECT_TRUE(SameColour(Pixel(0, 0), Pixel(-90, 0))) << "the UI root's widgets went to another camera";
}

}  // namespace rendertest
