// Breeding in the cage: a pair chosen in the list, a wait started through the breeding window,
// the clock moved, the birth and the newborn's naming; the birth draws and prices as tables.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "cage/CatSelectWindow.h"
#include "cage/CouplingCheckWindow.h"
#include "cage/NameInputWindow.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "playerdata/DiamondShop.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondButton.h"
#include "tests/cage/CageServerFixture.h"
#include "toolkit/device/Global.h"
#include "ui/Button.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;
// Sets up cats as table rows, lets the cage's windows or the static draw and price functions work
// on them, and reads the outcome back from rows, labels and server logs. Rows are written before
// the cage opens or are followed by a reload, because the windows work from the loaded save.
// Window tests press buttons by path and run enough frames for windows to close and reopen; the
// price and draw tests need only a started game. Random draws are seeded first, so a run can be
// repeated.
constexpr int32_t kCat = static_cast<int32_t>(Category::Cat);

class BreedingTest : public CageServerTest {
 protected:
  // Calls the button's handler directly, without a tap at a screen position, then runs two frames
  // for the effects to show. A wrong path records a failure but leaves only this helper, so the
  // calling test goes on with its next line.
  void Click(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = root->FindChild(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<ui::Button>()->OnClick();
    Frames(2);
  }
  CatSelectWindow& List() { return *cage->catSelectWindow; }
  CouplingCheckWindow& Breeding() { return *List().couplingCheckWindow; }
  engine::GameObject* Popup() { return Breeding().window->gameObject(); }
  static std::string Text(const std::string& key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  // Inserts the row before naming it, since the name is set on an existing row, and reloads last
  // so the save sees both. A scale of 0 or 100 counts as grown and 60 as a baby. A use flag of 0
  // puts the cat in the cage, -1 leaves it out, and a parent carries -3 while breeding.
  void Named(int32_t kind, int32_t copy, const std::string& name, int32_t scale = 0, int32_t useFlag = -1) {
    access->InsertDataItem(kCat, kind, 0, 0, copy, scale, 0, 0, 0, 0, 0, 0, useFlag);
    access->UpdateName(kCat, kind, copy, name);
    save->LoadUserCat();
  }
};

TEST_F(BreedingTest, APairBreedsThroughTheWindowsAndTheBabyIsBornAndNamed) {
  StartGame();
  data().level = 5;
  data().newUser = 1;
  Named(2, 0, "Pearl", 0, 0);  // in the cage
  Named(3, 0, "Goldie");
  Named(3, 1, "Little", 60);  // a baby: not a parent
  OpenCage();
  engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
  ASSERT_EQ(CageManager::catNum, 1);
  cage->OpenCatSelectWindow();
  Frames(40);
  Click(List().catSelectWindow->gameObject(), "BabyButton");
  Frames(60);  // the list closes and reopens in breeding mode
  ASSERT_TRUE(List().couplingFlag);
  ASSERT_TRUE(List().catSelectWindow->openFlag());
  EXPECT_EQ(List().desLabel->text(), Text("317"));
  // The baby is tried first, while both places are free, so a refusal can only come from its size.
  // The first place stays empty for Pearl, and Goldie then takes the right one.
  List().GetCatIcon(3, 1)->SelectCat();
  EXPECT_FALSE(List().couplingCatList[0]) << "a baby cannot be a parent";
  List().GetCatIcon(2, 0)->SelectCat();
  List().GetCatIcon(3, 0)->SelectCat();
  Frames(2);
  ASSERT_TRUE(List().couplingButton->activeSelf());
  EXPECT_EQ(List().catRightName->text(), "Goldie");

  Click(List().coupleInfo.get(), "CouplingButton");
  Frames(40);
  ASSERT_TRUE(Breeding().window->openFlag());
  ASSERT_TRUE(Breeding().textObject->activeSelf());
  EXPECT_EQ(Breeding().magniTimeList[1].timeLabel->text(), "4" + Text("254"));
  EXPECT_EQ(Breeding().magniTimeList[1].magniLabel->text(), "50%");
  Click(Popup(), "TextObject/Option0");  // 8 hours, a certain birth
  Click(Popup(), "TextObject/StartButton");
  Frames(80);
  EXPECT_EQ(Row(Category::Cat, 2, 0)->use_flag, -3);
  // The wait is kept on the parent's row in seconds: 8 hours is 28,800.
  EXPECT_EQ(Row(Category::Cat, 3, 0)->state05, 8 * 3600);
  EXPECT_EQ(CageManager::catNum, 0) << "the parent left the cage";
  // Entering breeding mode again shows the running wait of that pair.
  ASSERT_TRUE(Breeding().window->openFlag());
  EXPECT_TRUE(Breeding().parameterObject->activeSelf());
  // A few frames have already run, so the text is a little under 08:00:00. Comparing four
  // characters accepts 07:50 to 07:59 and keeps the test independent of the exact second.
  EXPECT_EQ(Breeding().restTimeLabel->text().substr(0, 4), "07:5") << "eight hours, running";
  EXPECT_TRUE(Breeding().buyShortObject->activeSelf());
  EXPECT_EQ(BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::CouplingShortening), 0)
      << "free until the first shortening";
  EXPECT_TRUE(Breeding().babyFooterObject->activeSelf());
  ASSERT_TRUE(FramesUntilAnswered([&] { return Logs("/history/insertUserAction").size() == 1; }));
  // The list is compared in order as well as by value. It carries the kinds of both parents, 2 and
  // 3, then the chosen option's 8 hours and its chance of 100.
  EXPECT_EQ(Logs("/history/insertUserAction")[0].fields,
            (std::vector<std::pair<std::string, std::string>>{{"device_id", Global::deviceId},
                                                              {"action_state01", "2"},
                                                              {"action_state02", "3"},
                                                              {"user_state01", "8"},
                                                              {"user_state02", "100"},
                                                              {"action_category", "100"},
                                                              {"app_ver", "1"}}));

  save->InitCouplingCat(8 * 3600, false);  // eight hours later
  Frames(2);
  EXPECT_EQ(Breeding().restTimeLabel->text(), Text("333"));
  ASSERT_TRUE(Breeding().nextObject->activeSelf());
  // Seeded right before the click that draws the birth, so that frames run earlier cannot shift
  // the result. The checks below still accept either outcome, a parent's kind or a mixed one.
  engine::Random::InitState(21);
  Click(Popup(), "ParameterObject/NextButton");
  EXPECT_TRUE(List().born);
  EXPECT_EQ(Row(Category::Cat, 2, 0)->use_flag, -1) << "the parents return";
  EXPECT_EQ(Row(Category::Cat, 3, 0)->use_flag, -1);
  // The kind and copy number are known only after the birth, so they are read here and then used
  // to find the newborn's row.
  const int32_t kind = Breeding().babyCatNo;
  const auto baby = Row(Category::Cat, kind, Breeding().babyIdentityNo);
  ASSERT_TRUE(baby.has_value());
  // Both parents' kinds are already owned, so a child of either is a further copy and is born
  // small. A mixed kind has no copy yet in this save, hence the full 100 in the other branch.
  if (kind == 2 || kind == 3) {
    EXPECT_GE(baby->state04, 50);
    EXPECT_LE(baby->state04, 90);
    EXPECT_EQ(Breeding().bornLabel->text(), Text("337"));
  } else {
    EXPECT_EQ(baby->state04, 100) << "a mixed kind's first copy is born grown";
    EXPECT_EQ(Breeding().bornLabel->text(), Text("336"));
  }
  ASSERT_TRUE(FramesUntilAnswered([&] { return Breeding().finishButtonObject->activeSelf(); }));
  Click(Popup(), "FinishButton");
  NameInputWindow& naming = *Breeding().babyCatNameInputWindow;
  ASSERT_TRUE(FramesUntilAnswered([&] { return naming.window->openFlag(); }));
  Frames(40);
  // The name is set on the field and saved by a direct call, so this checks the storing of the
  // name and not the typing.
  naming.inputName->SetValue("Sunny");
  naming.SaveUserName();
  EXPECT_EQ(Row(Category::Cat, kind, Breeding().babyIdentityNo)->name, "Sunny");
  EXPECT_TRUE(CatSelectWindow::CatSelectOpenFlag) << "the list reopens after the reload";
}

TEST_F(BreedingTest, BabiesAtTheCapacityOpenItsOfferAndThirtyBabiesAreTheLimit) {
  StartGame();
  data().level = 5;
  data().babyCatCapacityCurrent = 1;
  Named(2, 0, "Pearl");
  Named(2, 1, "Chibi", 50);
  OpenCage();
  // One baby against a capacity of one already counts as full: the check is true at the capacity,
  // not just above it.
  EXPECT_TRUE(List().CheckBabyCapacity());
  EXPECT_EQ(List().button->itemType, BuyDiamondButton::ItemType::BabyCapacity);
  // Copies 2 to 30 add 29 babies to Chibi, which makes exactly 30. With the capacity also at 30,
  // the check shows a message window instead.
  for (int32_t copy = 2; copy <= 30; ++copy) access->InsertDataItem(kCat, 2, 0, 0, copy, 50, 0, 0, 0, 0, 0, 0, -1);
  save->LoadUserCat();
  data().babyCatCapacityCurrent = 30;
  EXPECT_TRUE(List().CheckBabyCapacity());
  EXPECT_TRUE(cage->catOverWindow->openFlag());
  EXPECT_EQ(cage->catOverWindow->text(), Text("318"));
}

TEST_F(BreedingTest, AnOptionTableShorterThanTheSlotsHidesTheFirstEmptySlotOnly) {
  StartGame();
  Named(2, 0, "Pearl");
  Named(3, 0, "Goldie");
  OpenCage();
  StepAnswered(2);  // the header's remote settings are in before the table is set
  // Options are separated by & and each holds hours and chance joined by an underscore, so this
  // table fills slots 0 and 1 only.
  DiamondShop::MixTime.Set("8_100&4_50");
  Breeding().timeTitleLabel->SetText("before");
  Breeding().magniTimeList[3].timeLabel->SetText("untouched");
  Breeding().Open(2, 0, 1, 3, 0, 1, true);
  Frames(2);
  EXPECT_EQ(Breeding().magniTimeList[1].frameSprite->alpha(), 1);
  // Slot 2 is the first without an entry and is made transparent. Filling ends there, so slot 3
  // and the title keep the texts set before opening.
  EXPECT_EQ(Breeding().magniTimeList[2].frameSprite->alpha(), 0);
  EXPECT_EQ(Breeding().magniTimeList[3].timeLabel->text(), "untouched");
  EXPECT_EQ(Breeding().timeTitleLabel->text(), "before");
  // Neither an index without an option nor text that is not a number changes the choice, which
  // stays at 0 until a valid index arrives.
  Breeding().SetMagniTime("9");
  Breeding().SetMagniTime("x");
  EXPECT_EQ(Breeding().magniIndex, 0);
  Breeding().SetMagniTime("1");
  EXPECT_EQ(Breeding().magniIndex, 1);
}

TEST_F(BreedingTest, ShorteningPricesAndRemainingTimes) {
  StartGame();
  struct Price {
    float rest, magni;
    int32_t price;
  };
  // A started hour counts as a whole one: 7,201 s is 3 hours and 100 s is 1. The factor applies to
  // those hours, so 2 x 0.4 = 0.8 still costs 1, while 1 x 2.5 = 2.5 costs 2 and is not rounded
  // up.
  for (const Price& p : {Price{7201, 1, 3}, Price{100, 1, 1}, Price{7200, 0.4f, 1}, Price{3600, 2.5f, 2}}) {
    engine::Prefs::SetFloat(DiamondShop::MixTimeMagni.key, p.magni);
    EXPECT_EQ(CouplingCheckWindow::ShorteningPrice(p.rest), p.price) << p.rest << " s at " << p.magni;
  }
  // 3,725 s is 3,600 + 120 + 5, so each part is padded to two digits.
  EXPECT_EQ(CouplingCheckWindow::RestTimeText(3725), "01:02:05");
  EXPECT_EQ(CouplingCheckWindow::RestTimeText(61 * 3600 + 59), "01:00:59") << "hours are taken modulo 60";
}

TEST_F(BreedingTest, TheMixedDrawSkipsKindsOwnedGrownAndBabySizesStayInTheirSteps) {
  StartGame();
  const std::vector<Mst_Cat> mixed = save->oRMAccessMst->GetMstCatStageConditionAll(-3);
  ASSERT_FALSE(mixed.empty());
  engine::Random::InitState(7);
  std::map<int32_t, int> drawn;
  // A draw that yields no kind returns -1 and is counted under that key like the others.
  for (int i = 0; i < 2000; ++i) ++drawn[CatSelectWindow::CheckNewCat()];
  // The first candidate wins at its own chance, per mille.
  const double first = drawn[mixed[0].id] / 2000.0;
  // With 2,000 draws the standard error is at most about 0.011, so 0.03 leaves room for chance yet
  // still catches a wrong probability.
  EXPECT_NEAR(first, mixed[0].condition_patterns1 / 1000.0, 0.03);
  EXPECT_GT(drawn[-1], 0);

  // Owned grown: never drawn again; owned only as a baby: still drawn.
  Named(mixed[0].id, 0, "", 100);
  // Starts at 2 to leave the second candidate out. Scale 0 counts as grown here too, so after this
  // loop that candidate is the only mixed kind not owned grown.
  for (size_t k = 2; k < mixed.size(); ++k) Named(mixed[k].id, 0, "", 0);
  Named(mixed[1].id, 1, "", 60);
  std::set<int32_t> kinds;
  for (int i = 0; i < 2000; ++i) kinds.insert(CatSelectWindow::CheckNewCat());
  // Exact equality checks both directions: no grown kind slips in, and the kind owned only as a
  // baby still turns up.
  EXPECT_EQ(kinds, (std::set<int32_t>{-1, mixed[1].id}));

  struct Size {
    int32_t kind, copy;
    std::set<int32_t> sizes;
  };
  const Size table[] = {
      {2, 0, {100}},                 // a kind's first copy is born grown
      {2, 3, {50, 60, 70, 80, 90}},  // babies in tenths from a half
      {5, 1, {80, 90}},              // a small kind's baby is never below 0.8
      {52, 4, {80, 90}},
  };
  for (const Size& s : table) {
    std::set<int32_t> seen;
    // Every size in a set must turn up at least once, so the draws far outnumber the five possible
    // sizes.
    for (int i = 0; i < 300; ++i) {
      // The cast cuts off decimals, so a float product just under 70 would become 69. The small
      // addition keeps it at 70.
      seen.insert(static_cast<int32_t>(CatSelectWindow::BabyScale(s.kind, s.copy) * 100 + 0.001f));
    }
    EXPECT_EQ(seen, s.sizes) << "kind " << s.kind << " copy " << s.copy;
  }
}

}  // namespace
}  // namespace cagetest
