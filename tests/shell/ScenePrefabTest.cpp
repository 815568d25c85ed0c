/*
 * Builds a tap button and a message popup with the shell's prefab helpers on a test screen, then
 * checks them from outside: the button by taps at screen points, the popup through its panel and
 * label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "shell/ScenePrefab.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiScreen.h"

namespace {

// Kept outside the component so the tests can read it without a pointer to the target. It outlives
// a single test, so the fixture's constructor empties it.
std::vector<std::string> prefabTaps;

// Records the taps a button sends it.
class PrefabTapTarget : public engine::Component {
 public:
  void Tapped(std::string text) { prefabTaps.push_back(text); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Tapped", &PrefabTapTarget::Tapped}});
    return table;
  }
};

class ScenePrefabTest : public testsupport::EngineTest {
 protected:
  ScenePrefabTest() { prefabTaps.clear(); }
};

TEST_F(ScenePrefabTest, TapButtonSendsItsMessageOnlyForTapsOnItsBox) {
  testsupport::UiScreen screen;
  auto* target = engine::GameObject::Create("Target");
  target->AddComponent<PrefabTapTarget>();
  shell::MakeTapButton("Go", screen.root(), screen.World(100, 100), "button_base", 80, 40, target, "Tapped", "go");
  Step();

  testsupport::UiScreen::Tap({300, 300});
  EXPECT_TRUE(prefabTaps.empty());
  // The point lies 10 and 5 units from the button's position (100, 100), within half of its 80 by
  // 40 size.
  testsupport::UiScreen::Tap({110, 95});
  EXPECT_EQ(prefabTaps, std::vector<std::string>{"go"});
}

TEST_F(ScenePrefabTest, PopupKeepsItsFrameAndMessageInTheHiddenPanel) {
  testsupport::UiScreen screen;
  MessageWindow* popup = shell::MakeMessagePopup("Notice", screen.root(), {}, "window_frame", 400, 300);
  Step();
  ui::Label* message = popup->textMesh.get();

  engine::GameObject* panel = shell::Panel(*popup);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->gameObject()->parent(), panel);
  EXPECT_FALSE(panel->activeSelf());
  // The text can be set while the panel is still hidden.
  popup->SetText("Saved");
  EXPECT_EQ(message->text(), "Saved");
  popup->Open();
  Step();
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
