// The whole game reaching the hub from a fresh data folder: the header shows the record's values,
// and the settings window opens from the header's gear and closes again, through taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/Header.h"
#include "shell/Setting.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/support/GameRun.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/WalkIn.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {

TEST(HubHeader, TheMapShowsTheRecordAndTheSettingsWindowOpensAndCloses) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  // A new player starts in the cage, with the first hamster the server's welcome gives; the map is
  // a scene change away.
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));

  Header* header = Header::instance.get();
  ASSERT_NE(header, nullptr);
  SaveData::Data* data = SaveData::LiveData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(header->heartLabel->text(), std::to_string(data->chancePoint));
  EXPECT_EQ(header->timerLabel->text(), data->chancePoint >= 5 ? "FULL" : Header::MinutesText(data->addChanceTimer));
  EXPECT_EQ(header->diamondNum->text(), std::to_string(data->diamondPoint));
  EXPECT_EQ(header->coinNum->text(), std::to_string(data->coinNum));
  data->coinNum += 120;
  game.Step();
  EXPECT_EQ(header->coinNum->text(), std::to_string(data->coinNum));

  auto* settingObject = engine::GameObject::Find("UI Root/Setting");
  ASSERT_NE(settingObject, nullptr);
  Setting* setting = settingObject->GetComponent<Setting>();
  ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
  EXPECT_TRUE(game.StepUntil([&] { return setting->window->GetWindowActiveInHierarchy(); }, 60));
  game.Step(60);
  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/CloseButton"));
  EXPECT_TRUE(game.StepUntil([&] { return !setting->window->GetWindowActiveInHierarchy(); }, 60));

  // The "+" beside the lives opens the map's purchase window for a life.
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/Header/LifeBuyButton"));
  game.Step(30);
  EXPECT_FALSE(game.log.Contains("no purchase window"));
  ASSERT_TRUE(header->lifePointBuyButton->buyDiamondWindow);
  EXPECT_EQ(header->lifePointBuyButton->buyDiamondWindow->itemType, BuyDiamondButton::ItemType::LifeUp);
}

// The header is placed for the 450 units the map's camera shows across the 640-pixel screen:
// each of its buttons lies whole on the screen.
TEST(HubHeader, TheMapsHeaderButtonsLieWholeOnTheScreen) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  game.Step(30);
  const engine::GameObject* header = engine::GameObject::Find("UI Root/Header");
  ASSERT_NE(header, nullptr);
  std::vector<std::string> cut;
  for (const testsupport::ScreenBox& box : testsupport::TapBoxes(*header)) {
    if (!box.Inside(testsupport::WholeScreen())) cut.push_back(box.path);
  }
  EXPECT_EQ(cut, std::vector<std::string>{});
}

// The settings window stands within the view on its panel; each row's caption and each button's
// caption (switches aside, whose check mark tells) prints on one line within its widget.
TEST(HubHeader, TheSettingsWindowFitsTheViewWithOneLineCaptionsOnItsRowsAndButtons) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
  game.Step(60);
  const std::string window = "UI Root/Setting/Panel";
  const engine::GameObject* panel = engine::GameObject::Find(window);
  ASSERT_NE(panel, nullptr);
  const std::vector<testsupport::ScreenBox> boxes = testsupport::ScreenBoxes();
  const testsupport::ScreenBox* frame = nullptr;
  for (const testsupport::ScreenBox& box : boxes) {
    if (box.path == window + "/Frame") frame = &box;
  }
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->Inside(testsupport::WholeScreen()));
  size_t captions = 0;
  for (const testsupport::ScreenBox& box : boxes) {
    if (box.path.rfind(window + "/", 0) != 0) continue;
    EXPECT_TRUE(box.Inside(*frame)) << box.path << " stands outside the window's panel";
    captions += box.path.size() > 5 && box.path.compare(box.path.size() - 5, 5, "/Text") == 0;
  }
  EXPECT_GE(captions, 10u) << "the rows' captions print their texts";
  for (const ui::Label* label : panel->GetComponentsInChildren<ui::Label>()) {
    const std::string path = testsupport::ScreenBoxPathOf(*label->gameObject());
    if (label->gameObject()->name() == "Description" || label->text().empty()) continue;
    EXPECT_EQ(label->processedText().find('\n'), std::string::npos) << path << " wraps: " << label->text();
    EXPECT_LE(label->printedSize().x, static_cast<float>(label->width())) << path << " is cut: " << label->text();
  }
  for (const testsupport::ScreenBox& button : testsupport::TapBoxes(*panel)) {
    const std::string name = button.path.substr(button.path.rfind('/') + 1);
    if (name == "Mute" || name == "Switch") continue;
    const engine::GameObject* object = engine::GameObject::Find(button.path);
    ASSERT_NE(object, nullptr) << button.path;
    const engine::GameObject* caption = object->FindChild("Label");
    const ui::Label* text = caption ? caption->GetComponent<ui::Label>() : nullptr;
    EXPECT_TRUE(text != nullptr && !text->text().empty()) << button.path << " has no caption";
  }
}

}  // namespace
