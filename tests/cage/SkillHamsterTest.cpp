// The skill hamster of the cage: which love-full hamster helps in the stages, the list of skill
// hamsters through taps, and a skill unlocked for coins.

#include "cage/CatSkillSelectWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ScreenPoint.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/CatSkillUnlockWindow.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "tests/cage/CageServerFixture.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "ui/Button.h"
#include "ui/Panel.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;
constexpr int32_t kSkillCat = static_cast<int32_t>(Category::Cat);

class SkillHamsterTest : public CageServerTest {
 protected:
  // A hamster in the cage; kind 1 needs 10 strokes and 5 meals, kind 2 the same.
  void InCage(int32_t kind, int32_t copy, bool loveFull, bool unlocked) {
    access->InsertDataItem(kSkillCat, kind, loveFull ? 10 : 2, loveFull ? 5 : 0, copy, 0, 0, 0, 0, 0, 0, 0, 0);
    if (unlocked) access->UnlockSkill(kSkillCat, kind, copy);
    save->LoadUserCat();
  }
  void Cleared(int stages) { data().stageStars.assign(static_cast<size_t>(stages), 1); }
  CatSkillSelectWindow& Window() { return *engine::FindObjectOfType<CatSkillSelectWindow>(); }
  static void Stored(int32_t kind, int32_t copy) {
    engine::Prefs::SetInt(CatSkillSelectWindow::SaveSkillCatNoKey, kind);
    engine::Prefs::SetInt(CatSkillSelectWindow::SaveSkillCatIdentityKey, copy);
  }
  static std::pair<int32_t, int32_t> Chosen() {
    const auto& cat = CatSkillSelectWindow::UseCat;
    return cat ? std::pair{cat->item_id, cat->state03} : std::pair{-1, -1};
  }
};

struct ChoiceCase {
  const char* what;
  std::pair<int32_t, int32_t> stored;
  int cleared;
  std::pair<int32_t, int32_t> chosen;
};

class SkillHamsterChoice : public SkillHamsterTest, public ::testing::WithParamInterface<ChoiceCase> {};

// In the cage: 1_0 love full (locked), 2_0 love full (unlocked), 3_0 love not full (unlocked).
TEST_P(SkillHamsterChoice, FollowsTheStoredHamsterThenAnUnlockedSkillThenTheFirstInTheCage) {
  const ChoiceCase& c = GetParam();
  StartGame();
  InCage(1, 0, true, false);
  InCage(2, 0, true, true);
  InCage(3, 0, false, true);
  Cleared(c.cleared);
  Stored(c.stored.first, c.stored.second);
  OpenCage();
  EXPECT_EQ(Chosen(), c.chosen);
  EXPECT_EQ(Window().catSkillObject->activeSelf(), c.chosen.first != -1);
  if (c.chosen.first == -1) return;
  EXPECT_EQ(engine::Prefs::GetInt(CatSkillSelectWindow::SaveSkillCatNoKey, -1), c.chosen.first);
  Frames(1);
  const bool locked = CatSkillSelectWindow::UseCat->state07 <= 0;
  EXPECT_EQ(Window().catSkillButton->catSprite->alpha(), locked ? 0.5f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkillHamsterChoice,
    ::testing::Values(ChoiceCase{"first use: the first with an unlocked skill", {-1, -1}, 10, {2, 0}},
                      ChoiceCase{"a stored hamster still qualifying wins even when locked", {1, 0}, 12, {1, 0}},
                      ChoiceCase{"a stored hamster that no longer qualifies is replaced", {3, 0}, 10, {2, 0}},
                      ChoiceCase{"fewer than ten stages with results: none", {-1, -1}, 9, {-1, -1}}));

TEST_F(SkillHamsterTest, AnUnlockForExactlyItsPriceLeavesNoCoinsAndTheHamsterIsChosenByATap) {
  StartGame();
  InCage(1, 0, true, false);
  InCage(2, 0, false, false);                                                 // not love full: not listed
  access->InsertDataItem(kSkillCat, 4, 15, 8, 0, 0, 0, 3725, 0, 0, 0, 0, 0);  // love full, cooling down
  save->LoadUserCat();
  save->LoadSkillCoolTimeCat();
  Cleared(10);
  const int32_t price = save->SearchCat(1)->skill_value;
  data().coinNum = price - 1;
  OpenCage();
  Window().catSkillButton->gameObject()->parent()->GetComponent<ui::Button>()->OnClick();
  Frames(40);
  ASSERT_TRUE(Window().catSelectWindow->openFlag());
  ASSERT_EQ(Window().catIconList.size(), 2u);
  CatIcon& first = *Window().catIconList[0];
  CatIcon& cooling = *Window().catIconList[1];
  EXPECT_TRUE(first.skillLockSprite->gameObject()->activeSelf());
  EXPECT_EQ(first.skillNormalLabel->text(), save->GetSkillDescription(save->SearchCat(1)->skill_id - 1));
  EXPECT_EQ(cooling.skillRestTimeLabel->text().substr(0, 7), "01:02:0");
  EXPECT_TRUE(cooling.skillRestTimeObject->activeSelf());

  first.gameObject()->GetComponent<ui::Button>()->OnClick();
  Frames(40);
  CatSkillUnlockWindow& unlock = *engine::FindObjectOfType<CatSkillUnlockWindow>();
  ASSERT_TRUE(unlock.unlockWindow->openFlag());
  EXPECT_EQ(unlock.coinValueLabel->text(), "x" + std::to_string(price));
  unlock.Unlock();  // one coin short: nothing is paid
  EXPECT_EQ(data().coinNum, price - 1);
  EXPECT_EQ(Row(Category::Cat, 1, 0)->state07, 0);
  data().coinNum = price;
  unlock.unlockWindow->gameObject()->FindChild("UnlockButton")->GetComponent<ui::Button>()->OnClick();
  Frames(40);
  EXPECT_EQ(data().coinNum, 0);
  EXPECT_EQ(Row(Category::Cat, 1, 0)->state07, 1);
  EXPECT_FALSE(first.skillLockSprite->gameObject()->activeSelf());
  // The unlock's item post names the player: it goes out once the device id is known.
  Global::deviceId = "0000000000000000000000000000beef";
  Quillmarsh::Json::DeviceIdPosts::DeviceIdKnown();
  ASSERT_TRUE(FramesUntilAnswered([&] { return Logs("/history/insertUserItems").size() == 1; }));
  const auto log = Logs("/history/insertUserItems")[0];
  EXPECT_EQ(log.Field("item_category"), "38");
  Global::deviceId.clear();

  Window().catSelectWindow->Open();
  Frames(40);
  cooling.gameObject()->GetComponent<ui::Button>()->OnClick();  // locked: offered, not chosen
  EXPECT_NE(Chosen(), (std::pair<int32_t, int32_t>{4, 0}));
  unlock.unlockWindow->Close();
  Frames(40);
  first.gameObject()->GetComponent<ui::Button>()->OnClick();
  Frames(40);
  EXPECT_EQ(Chosen(), (std::pair<int32_t, int32_t>{1, 0}));
  EXPECT_FALSE(Window().catSelectWindow->openFlag());
  EXPECT_EQ(engine::Prefs::GetInt(CatSkillSelectWindow::SaveSkillCatNoKey, -1), 1);
  EXPECT_TRUE(CatSkillUnlockWindow::SaveSkillCatTap());
}

// Six love-full hamsters fill more than the window: a drag on the list brings the last one into
// it, where a tap chooses it.
TEST_F(SkillHamsterTest, AListLongerThanTheWindowScrollsToItsLastHamster) {
  StartGame();
  for (int32_t kind = 1; kind <= 6; ++kind) {
    access->InsertDataItem(kSkillCat, kind, 100000, 100000, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    access->UnlockSkill(kSkillCat, kind, 0);
  }
  save->LoadUserCat();
  Cleared(10);
  OpenCage();
  Window().Open();
  Frames(40);
  ASSERT_EQ(Window().catIconList.size(), 6u);
  engine::GameObject* last = Window().catIconList[5]->gameObject();
  const ui::Panel* list = ui::Panel::Find(last);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->IsVisible(last->transform().position())) << "the sixth hamster starts below the window";
  // The point of the touch layer over an object's middle on the screen.
  const auto over = [](const engine::GameObject& object) {
    const engine::Vector2 at = *app::ScreenPointOf(object);
    return engine::Vector3{at.x, at.y, 0} - engine::Vector3{Screen({}).x, Screen({}).y, 0};
  };
  const engine::Vector3 from = over(*Window().catIconList[1]->gameObject());
  Drag(from, from + engine::Vector3{0, 500, 0}, 0, 20);
  Frames(120);  // the drag's momentum and the spring back within the list
  ASSERT_TRUE(list->IsVisible(last->transform().position())) << "scrolled into the window";
  Tap(over(*last));
  Frames(40);
  EXPECT_EQ(Chosen(), (std::pair<int32_t, int32_t>{6, 0}));
}

}  // namespace
}  // namespace cagetest
