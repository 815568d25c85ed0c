// Labels on the stand-in screen: Japanese and Latin text drawn as the font's own glyphs (not
// the missing-glyph box), and lines placed as the label's pivot aligns them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "render/Canvas.h"
#include "render/Font.h"
#include "render/SceneRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace rendertest {

class LabelTextTest : public testsupport::EngineTest {
 protected:
  LabelTextTest() : screen(240, 120), canvas(240, 120) {}

  ui::Label* Text(const std::string& text, ui::Pivot pivot = ui::Pivot::Center) {
    auto* go = engine::GameObject::Create("Label", screen.root());
    auto* label = go->AddComponent<ui::Label>();
    label->SetFontSize(48);
    label->SetDimensions(220, 100);
    label->SetPivot(pivot);
    // The rectangle stays where a centred one would lie, whatever the pivot.
    const engine::Vector2 offset = ui::PivotOffset(pivot);
    go->transform().SetLocalPosition({(offset.x - 0.5f) * 220, (offset.y - 0.5f) * 100, 0});
    label->SetText(text);
    return label;
  }
  // The drawn pixels, as a mask of where ink differs from the background.
  std::vector<bool> Ink() {
    render::SceneRenderer().Draw(canvas);
    const render::Rgba background = canvas.At(0, 0);
    std::vector<bool> ink;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const render::Rgba p = canvas.At(x, y);
        ink.push_back(std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 90);
      }
    }
    return ink;
  }
  static int Count(const std::vector<bool>& ink) { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }
  // The leftmost and rightmost inked columns.
  std::pair<int, int> Columns(const std::vector<bool>& ink) const {
    int left = canvas.width(), right = -1;
    for (size_t i = 0; i < ink.size(); ++i) {
      if (!ink[i]) continue;
      const int x = static_cast<int>(i % static_cast<size_t>(canvas.width()));
      left = std::min(left, x), right = std::max(right, x);
    }
    return {left, right};
  }

  testsupport::UiScreen screen;
  render::Canvas canvas;
};

TEST_F(LabelTextTest, JapaneseAndLatinTextDrawTheirOwnGlyphsNotBoxes) {
  ASSERT_TRUE(render::Font::Default().loaded()) << "the screen font " << render::Font::kDefaultFile;
  // U+E000 is a private-use character no font draws: the face's missing-glyph box.
  ui::Label* label = Text("\xEE\x80\x80");
  const std::vector<bool> box = Ink();
  ASSERT_GT(Count(box), 0);
  std::vector<std::vector<bool>> drawn;
  for (const char* text : {"あ", "猫", "ハ", "空", "A", "g"}) {
    label->SetText(text);
    const std::vector<bool> ink = Ink();
    EXPECT_GT(Count(ink), 40) << text;
    EXPECT_NE(ink, box) << text << " is drawn as the missing-glyph box";
    for (const auto& other : drawn) EXPECT_NE(ink, other) << text << " looks like another character";
    drawn.push_back(ink);
  }
  EXPECT_TRUE(render::Font::Default().HasGlyph(U'ハ'));
  EXPECT_FALSE(render::Font::Default().HasGlyph(U'\xE000'));
}

TEST_F(LabelTextTest, ANumberPictureIsDrawnAsItsDigit) {
  auto* go = engine::GameObject::Create("Digit", screen.root());
  auto* digit = go->AddComponent<ui::Sprite>();
  digit->SetDimensions(60, 80);
  std::vector<std::vector<bool>> drawn;
  for (const char* name : {"num_3", "num_8", "num_1"}) {
    digit->SetSpriteName(name);
    const std::vector<bool> ink = Ink();
    EXPECT_GT(Count(ink), 60) << name;
    EXPECT_LT(Count(ink), 60 * 80 / 2) << name << " is painted as a tile, not a digit";
    for (const auto& other : drawn) EXPECT_NE(ink, other) << name;
    drawn.push_back(ink);
  }
}

TEST_F(LabelTextTest, ThePivotAlignsTheLinesLeftCentreOrRight) {
  ui::Label* label = Text("ハム", ui::Pivot::Left);
  const auto [left, leftEnd] = Columns(Ink());
  label->SetPivot(ui::Pivot::Right);
  label->transform().SetLocalPosition({110, 0, 0});
  const auto [right, rightEnd] = Columns(Ink());
  label->SetPivot(ui::Pivot::Center);
  label->transform().SetLocalPosition({0, 0, 0});
  const auto [centre, centreEnd] = Columns(Ink());
  EXPECT_LE(left, 14);
  EXPECT_GE(rightEnd, 240 - 14);
  EXPECT_NEAR((centre + centreEnd) / 2, 120, 4);
  EXPECT_NEAR(leftEnd - left, rightEnd - right, 2) << "the same line, moved";
}

// A popup's scale tween asks for its labels' glyphs at a new size every frame: what is kept stays
// bounded however long the game runs.
TEST_F(LabelTextTest, TheKeptGlyphsStayBoundedOverManySizes) {
  render::Font& font = render::Font::Default();
  ASSERT_TRUE(font.loaded());
  for (int pixels = 8; pixels < 400; ++pixels) {
    for (char32_t c : {U'ハ', U'ム', U'ス', U'タ', U'ー', U'W'}) {
      const render::Glyph& glyph = font.GlyphFor(c, pixels);
      ASSERT_GT(glyph.advance, 0) << pixels;
    }
    ASSERT_LE(font.cachedBytes(), render::Font::kMaxCachedBytes);
  }
}

TEST_F(LabelTextTest, AFontFileThatIsNotThereLeavesLabelsUndrawnWithALogLine) {
  render::Font missing("/nonexistent/font.ttc");
  EXPECT_FALSE(missing.loaded());
  EXPECT_TRUE(log.Contains("render: no usable font in \"/nonexistent/font.ttc\""));
  Text("ハム");
  render::SceneRenderer renderer(missing);
  renderer.Draw(canvas);
  const render::Rgba background = canvas.At(0, 0);
  EXPECT_EQ(canvas.At(120, 60), background);
}

}  // namespace rendertest
