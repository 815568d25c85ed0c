// The hamster status window of the cage: opened by holding a list icon, its texts and love bar,
// and a baby's farewell through its buttons and animation to the saved, logged result.

#include "cage/CatStatusWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "tests/cage/CageServerFixture.h"
#include "toolkit/device/Global.h"
#include "ui/Button.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;
constexpr int32_t kStatusCat = static_cast<int32_t>(Category::Cat);

// Rows are written with Own before OpenCage, because the cage builds its hamsters and list from
// the save data when it loads. The tests then work the windows as a player would, through presses
// and button clicks, and run frames after each step so that windows can open and redraw.
class CatStatusWindowTest : public CageServerTest {
 protected:
  // A hamster row with its counts and name, written before the cage loads.
  void Own(int32_t kind, int32_t copy, int32_t strokes, int32_t meals, int32_t scale, int32_t useFlag,
           const std::string& name = "") {
    // The scale is a percentage, with 0 for a grown hamster. A use flag of -1 keeps the hamster
    // out of the cage and 0 places it there.
    access->InsertDataItem(kStatusCat, kind, strokes, meals, copy, scale, 0, 0, 0, 0, 0, 0, useFlag);
    if (!name.empty()) access->UpdateName(kStatusCat, kind, copy, name);
    // The insert and the name go to the database, so the save data has to be read again to see
    // them.
    save->LoadUserCat();
  }
  CatStatusWindow& Status() { return *cage->catStatusWindow; }
  void Click(engine::GameObject* root, const std::string& child) {
    engine::GameObject* go = root->FindChild(child);
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next line.
    ASSERT_NE(go, nullptr) << child;
    go->GetComponent<ui::Button>()->OnClick();
  }
  // Holds the list icon of a copy until the status window opens.
  void Hold(int32_t kind, int32_t copy) {
    // The list needs its 40 frames to open before an icon can be held. The press then lasts 45
    // frames, long enough to count as a hold and not a tap.
    cage->OpenCatSelectWindow();
    Frames(40);
    CatIcon* icon = cage->catSelectWindow->GetCatIcon(kind, copy);
    ASSERT_NE(icon, nullptr);
    icon->OnPress(true);
    Frames(45);
    icon->OnPress(false);
    icon->SelectCat();  // the release's click changes nothing while the status shows
    Frames(40);
  }
  static std::string Text(const std::string& key, LocalizationCustom::LocalizeType type) {
    return LocalizationCustom::Get(key, type);
  }
};

// The hamster starts outside the cage, so catNum would rise to 1 if the release were taken as a
// tap on its icon. Kind 1 has skills 4 and 10, shown in that order with a blank line between them.
TEST_F(CatStatusWindowTest, HoldingAnIconOpensItsStatusAndTheTapDoesNotMoveTheHamster) {
  StartGame();
  Own(1, 0, 12, 7, 0, -1, "Pipi");
  OpenCage();
  Hold(1, 0);
  ASSERT_TRUE(Status().IsOpen());
  EXPECT_EQ(CageManager::catNum, 0) << "the hold's release did not put the hamster in";
  EXPECT_EQ(Status().catNameLabel->text(), "Pipi");
  EXPECT_EQ(Status().strokeNumLabel->text(), "12");
  EXPECT_EQ(Status().skillLabel->text(), save->GetSkillDescription(4) + "\n\n" + save->GetSkillDescription(10));
  EXPECT_EQ(Status().titleLabel->text(), Text("321", LocalizationCustom::LocalizeType::Normal));

  Click(Status().catStatusWindow->gameObject(), "NameButton");
  Frames(40);
  NameInputWindow& naming = *Status().catNameInputWindow;
  EXPECT_TRUE(naming.window->openFlag());
  EXPECT_EQ(naming.inputName->value(), "Pipi");
  naming.inputName->SetValue("Momo");
  // Saving changes the stored name only. The status window behind picks it up at its next redraw,
  // which is why more than a second of frames follows.
  naming.SaveUserName();
  Frames(70);  // the window redraws itself once a second
  EXPECT_EQ(Status().catNameLabel->text(), "Momo");
}

// The stroke text has a field of its own because it is not always the stored number: -3 strokes
// are shown as 0.
struct StatusCase {
  const char* what;
  int32_t strokes, meals, scale;
  const char* name;
  int height;
  bool farewell;
  const char* strokeText;
  bool loveFull;
  const char* mixSprite;
};

// Love is full only when both counts reach their need, so 30 strokes do not make up for a fourth
// meal where five are asked. The mix button needs full love and a grown hamster. The baby with 10
// and 5 has a full bar but no mixing; it gets the farewell button and a window of 612 instead of
// 574.
TEST_F(CatStatusWindowTest, TextsLoveAndFarewellButtonFollowTheRow) {
  // Kind 1 needs 10 strokes and 5 meals for full love.
  const StatusCase cases[] = {
      {"grown, love full", 10, 5, 0, "Pipi", 574, false, "10", true, "bt_mix_on"},
      {"grown, one meal short", 30, 4, 100, "Pipi", 574, false, "30", false, "bt_mix_off"},
      {"unnamed, negative counts", -3, 0, 0, "", 574, false, "0", false, "bt_mix_off"},
      {"baby with full love", 10, 5, 60, "Chibi", 612, true, "10", true, "bt_mix_off"},
  };
  StartGame();
  // All four rows are copies of the same kind, so the copy number also serves as the index of the
  // case.
  for (int32_t copy = 0; copy < 4; ++copy) {
    const StatusCase& c = cases[copy];
    Own(1, copy, c.strokes, c.meals, c.scale, -1, c.name);
  }
  OpenCage();
  for (int32_t copy = 0; copy < 4; ++copy) {
    const StatusCase& c = cases[copy];
    SCOPED_TRACE(c.what);
    // The window takes the scale as a factor while the row holds a percentage: 60 becomes 0.6, and
    // 0 stands for full size.
    const float scale = c.scale > 0 ? static_cast<float>(c.scale) / 100 : 1;
    // The window is opened again for each copy without being closed in between, so each call has
    // to replace all that the copy before it left behind.
    cage->OpenCatStatusWindow(1, copy, scale);
    Frames(2);
    CatStatusWindow& status = Status();
    EXPECT_EQ(status.background->height(), c.height);
    EXPECT_EQ(status.sellButton->activeSelf(), c.farewell);
    if (c.farewell) {
      EXPECT_EQ(status.numLabel->text(), "+1");
    }
    EXPECT_EQ(status.strokeNumLabel->text(), c.strokeText);
    EXPECT_EQ(status.loveMaxLabel->gameObject()->activeSelf(), c.loveFull);
    EXPECT_EQ(status.loveBarSprite->fillAmount() >= 1, c.loveFull);
    EXPECT_EQ(status.mixButtonSprite->spriteName(), c.mixSprite);
    EXPECT_EQ(status.noNameLabel->gameObject()->activeSelf(), std::string(c.name).empty());
    if (std::string(c.name).empty()) {
      EXPECT_EQ(status.noNameLabel->text(), Text("320", LocalizationCustom::LocalizeType::Button));
    }
  }
}

// Skill 4 is the first skill of kind 1. Both of its languages are emptied, so the result does not
// depend on the language in use. The blank line between the skills has to go as well, or the text
// would start with empty lines.
TEST_F(CatStatusWindowTest, AnEmptyFirstSkillLeavesOnlyTheSecondSkillText) {
  StartGame();
  Own(1, 0, 0, 0, 0, -1);
  (*save->skillList)[4].description = "";
  (*save->skillList)[4].description_en = "";
  OpenCage();
  cage->OpenCatStatusWindow(1, 0, 1);
  EXPECT_EQ(Status().skillLabel->text(), save->GetSkillDescription(10));
}

// A grown copy 0 stays outside the cage and the baby, copy 1, is placed in it. Giving the baby
// away runs through the sell button, the question and the goodbye window. Only after the farewell
// animation is the row marked -5 and the diamond paid, so the test waits for the row before it
// reads anything else.
TEST_F(CatStatusWindowTest, ABabyGivenAwayLeavesTheCageForADiamondAndIsLogged) {
  StartGame();
  Own(2, 0, 0, 0, 0, -1);
  Own(2, 1, 3, 1, 70, 0);  // a baby placed in the cage
  const int32_t diamonds = data().diamondPoint;
  OpenCage();
  // The farewell ends by reloading the scene, which needs this loader to exist.
  engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();  // the game's scene loader
  ASSERT_EQ(CageManager::catNum, 1);
  Hold(2, 1);
  ASSERT_TRUE(Status().IsOpen());
  Click(Status().catStatusWindow->gameObject(), "SellButton");
  Frames(40);
  ASSERT_TRUE(Status().checkWindow->openFlag());
  EXPECT_EQ(Status().checkWindow->text(), Text("328", LocalizationCustom::LocalizeType::Normal));
  Click(Status().checkWindow->gameObject(), "YesButton");
  Frames(40);
  EXPECT_TRUE(Status().goodByeWindow->openFlag());
  // The walk from house to house: about seven seconds of chained steps, then the scene reloads.
  ASSERT_TRUE(FramesUntilAnswered([&] { return Row(Category::Cat, 2, 1)->use_flag == -5; }));
  EXPECT_EQ(data().diamondPoint, diamonds + 1);
  EXPECT_EQ(CageManager::catNum, 0);
  // The cage reloads and lists the copy no more.
  EXPECT_TRUE(FramesUntilAnswered([&] {
    // The list is searched for anew on each try, because the reload replaces the objects of the
    // old scene and there may be none for a while. Copy 0 must be present as well: that shows the
    // list has been filled, so the absence of copy 1 means something.
    auto* list = engine::FindObjectOfType<CatSelectWindow>();
    return list != nullptr && list->GetCatIcon(2, 0) != nullptr && list->GetCatIcon(2, 1) == nullptr;
  }));
  EXPECT_EQ(save->GetBabyCatNum(), 0);
  // The log is sent separately from the save, so its arrival is waited for.
  ASSERT_TRUE(FramesUntilAnswered([&] { return Logs("/history/insertUserAction").size() == 1; }));
  const auto log = Logs("/history/insertUserAction").front();
  // The fields are compared as a list of pairs, so their order counts as well as their values.
  EXPECT_EQ(log.fields, (std::vector<std::pair<std::string, std::string>>{{"device_id", Global::deviceId},
                                                                          {"action_state01", "1"},
                                                                          {"action_state02", "2"},
                                                                          {"action_state03", "1"},
                                                                          {"action_category", "102"},
                                                                          {"app_ver", "1"}}));
}

}  // namespace
}  // namespace cagetest
