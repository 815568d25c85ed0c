// Visits through the local server: another player's uploaded layout is listed and downloaded,
// the cage reloads as that player's cage, strokes fill the friendship meter to one life per
// visit and three a day, logged as "103" and "104"; the return button brings back the own cage.
// A hostile layout is kept within what a cage can show.

#include "cage/VisitManager.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ScreenPoint.h"
#include "cage/VisitUserButton.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/json/JsonMapper.h"
#include "server/EventSettings.h"
#include "server/UserAccounts.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "tests/cage/CageServerFixture.h"
#include "toolkit/device/Global.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/events/UICamera.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;

// Each test starts at home in a cage with hamster 1 while the local server holds Mochi's cage,
// whose first hamster is 3, so the first hamster's number tells the two cages apart.
class Visit : public CageServerTest {
 protected:
  void SetUp() override {
    // Set before the game starts, so that the list holds only the accounts a test creates and its
    // entry 0 is Mochi's.
    server::EventSettings::Set(server.server().database(), server::EventSettings::SeedPlayers, 0);
    friendId = server.server().database().With([](sqlite3* db) {
      server::UserAccounts::CreateTables(db);
      // Cats are stored as pairs of id and s, furniture as id, x and y. The visit reads two cats
      // from the three pairs below, 3 and 7, as the pair of -1 stands for no cat, and bed 5 from
      // the house.
      server::UserAccounts::Account a = server::UserAccounts::Create(db, "Mochi", "jp").value();
      // What "/friend/updateUserOuchiInfo" stores of Mochi's cage.
      a.ouchi = {{"cats", "3_100_7_80_-1_-1"},
                 {"house", "5_100_150"},
                 {"bowl", "2_-50_-100"},
                 {"floor", "4"},
                 {"food", "3"},
                 {"decoration", "1_10_20_-1_-9999_-9999"}};
      server::UserAccounts::Store(db, a);
      return static_cast<int32_t>(a.userId);
    });
    // The hamster is added before the cage opens, so the own cage already lists it as its first.
    StartGame();
    AddHamster(1, 0, 0);
    OpenCage();
    engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
  }
  // What the UI camera tells a tapped object: every handler on it hears "OnClick".
  static void Click(engine::GameObject* go) {
    // A failed assertion here leaves only this helper: the failure is recorded, the notification
    // is skipped and the calling test runs on.
    ASSERT_NE(go, nullptr);
    ui::UICamera::Notify(go, "OnClick");
  }
  // Looked up afresh on each call, because entering or leaving a visit reloads the cage and a kept
  // pointer could outlive its object. It can be null while the scenes change, which the waits
  // below check for.
  VisitManager* Manager() { return engine::FindObjectOfType<VisitManager>(); }
  // Keeps the order of the log, so comparing the result checks the order of the actions as well as
  // their number.
  std::vector<std::string> ActionCategories() {
    std::vector<std::string> categories;
    for (const auto& entry : Logs("/history/insertUserAction")) categories.push_back(entry.Field("action_category"));
    return categories;
  }
  // Opens the list from the header and visits its first entry.
  void VisitFirstEntry() {
    cage->OpenMenuWindow();
    Frames(40);
    Click(cage->menuWindow->gameObject()->FindChild("Visit"));
    // The window opens once the server has answered with the list, so its entries can be looked up
    // only after this wait.
    ASSERT_TRUE(FramesUntilAnswered([&] { return Manager()->visitWindow->openFlag(); }));
    engine::GameObject* entry = Manager()->visitWindow->gameObject()->FindChild("VisitUserPanel/VisitUserButton 0");
    ASSERT_NE(entry, nullptr);
    Click(entry);
    ASSERT_TRUE(FramesUntilAnswered(
        [&] { return VisitManager::VisitMode && Manager() && Manager()->friendHeader->activeSelf(); }));
    Frames(5);
    // The fixture's pointer still names the cage manager from before the reload; the tests read
    // the visited cage through this new one.
    cage = engine::FindObjectOfType<CageManager>();
  }

  int32_t friendId = 0;
};

TEST_F(Visit, StrokesInAFriendsCageGiveOneLifeAndTheReturnBringsBackTheOwnCage) {
  EXPECT_EQ(cage->catList[0]->catNo, 1);
  // Lives are compared with this starting count, so the test does not depend on how many a new
  // player has.
  const int32_t lives = data().chancePoint;
  VisitFirstEntry();
  EXPECT_EQ(VisitManager::UserId, friendId);
  EXPECT_EQ(VisitManager::FriendName, "Mochi");
  EXPECT_EQ(Manager()->friendName->text(), "Mochi");
  ASSERT_TRUE(VisitManager::userOuchiInfo && VisitManager::userOuchiInfo->cats);
  EXPECT_EQ(VisitManager::userOuchiInfo->cats->size(), 2u);
  EXPECT_EQ(cage->catList[0]->catNo, 3) << "the visited cage shows the friend's hamsters";
  ASSERT_TRUE(VisitManager::GetItemInfo(static_cast<int32_t>(Category::Bed)));
  EXPECT_EQ(VisitManager::GetItemInfo(static_cast<int32_t>(Category::Bed))->id, 5);
  EXPECT_TRUE(Manager()->explanationWindow->openFlag()) << "the first visit explains the meter";
  EXPECT_EQ(Manager()->explanationTitle->text(),
            LocalizationCustom::Get("346", LocalizationCustom::LocalizeType::Normal));

  // Ten strokes fill the meter: nine leave it at 0.9 and give nothing, and the tenth below gives
  // the life.
  for (int i = 0; i < 9; ++i) VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);
  Frames(2);
  EXPECT_EQ(data().chancePoint, lives) << "nine strokes are not yet a life";
  EXPECT_FLOAT_EQ(Manager()->meterSprite->fillAmount(), 0.9f);
  VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);
  Frames(2);
  EXPECT_EQ(data().chancePoint, lives + 1);
  EXPECT_EQ(data().friendStrokeGetNum, 1);
  EXPECT_TRUE(VisitManager::FriendHeartGet);
  // Feeding is tried here in place of stroking, to show that the limit of one life holds for the
  // visit and not for one kind of stroke.
  for (int i = 0; i < 10; ++i) VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Eat);
  Frames(2);
  EXPECT_EQ(data().chancePoint, lives + 1) << "one life per visit";
  // The log entries reach the server some frames after the actions, so wait for two before
  // comparing the whole list.
  ASSERT_TRUE(FramesUntilAnswered([&] { return ActionCategories().size() >= 2; }));
  EXPECT_EQ(ActionCategories(), (std::vector<std::string>{"103", "104"}));
  ASSERT_TRUE(FramesUntilAnswered([&] { return Manager()->getItemWindow->openFlag(); }))
      << "the heart flies to the reward";

  Click(Manager()->friendHeader->FindChild("VisitReturnButton"));
  ASSERT_TRUE(FramesUntilAnswered([&] {
    // The variable cage still holds the friend's manager, so a different one proves the reload has
    // happened. Its hamster list must be filled too, since the check below reads the first entry.
    CageManager* own = engine::FindObjectOfType<CageManager>();
    return !VisitManager::VisitMode && own != nullptr && own != cage && !own->catList.empty();
  }));
  Frames(5);
  cage = engine::FindObjectOfType<CageManager>();
  EXPECT_EQ(cage->catList[0]->catNo, 1);
  EXPECT_FALSE(CageManager::DressUpScene);
  EXPECT_FALSE(Manager()->friendHeader->activeSelf());
}

TEST_F(Visit, AFourthLifeADayIsRefusedAndTheMeterIsHidden) {
  // Three is the day's limit. It is set before the visit because the meter is already hidden on
  // arrival.
  data().friendStrokeGetNum = 3;
  const int32_t lives = data().chancePoint;
  VisitFirstEntry();
  EXPECT_FALSE(Manager()->fliendMeterAndHeartObject->activeSelf());
  EXPECT_FALSE(Manager()->explanationWindow->openFlag()) << "no explanation after lives were won today";
  // Twelve strokes would be more than enough for a life. The value stays at 0, so the strokes are
  // not even counted, rather than counted and refused when the meter is full.
  for (int i = 0; i < 12; ++i) VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);
  Frames(3);
  EXPECT_EQ(VisitManager::FriendStrokeValue, 0);
  EXPECT_EQ(data().chancePoint, lives);
}

TEST_F(Visit, ADressUpVisitReturnsToThePlayground) {
  // This flag is static and could keep a value from an earlier test, so it gets a known one first.
  CageManager::DressUpScenePrev = false;
  VisitFirstEntry();
  CageManager::DressUpScenePrev = true;  // as if the visit had started from the playground
  // No frame runs between this call and the checks, so both flags must change within the call
  // itself, before any scene loads.
  Manager()->SetVisitReturnCage();
  EXPECT_TRUE(CageManager::DressUpScene);
  EXPECT_FALSE(VisitManager::VisitMode);
}

// Seven cages to visit fill four rows, more than the window shows: a drag on the list brings the
// last one into it, where a tap visits it.
TEST_F(Visit, AListLongerThanTheWindowScrollsToItsLastCage) {
  // Six more cages and Mochi's make seven, so the last entry has index 6.
  server.server().database().With([](sqlite3* db) {
    for (const char* name : {"Kinako", "Azuki", "Momo", "Sora", "Hana", "Yuzu"}) {
      server::UserAccounts::Account a = server::UserAccounts::Create(db, name, "jp").value();
      a.ouchi = {{"cats", "2_100_-1_-1"}, {"house", "1_0_0"}};
      server::UserAccounts::Store(db, a);
    }
    return true;
  });
  cage->OpenMenuWindow();
  Frames(40);
  Click(cage->menuWindow->gameObject()->FindChild("Visit"));
  ASSERT_TRUE(FramesUntilAnswered([&] { return Manager()->visitWindow->openFlag(); }));
  Frames(40);
  engine::GameObject* last = Manager()->visitWindow->gameObject()->FindChild("VisitUserPanel/VisitUserButton 6");
  ASSERT_NE(last, nullptr);
  const ui::Panel* list = ui::Panel::Find(last);
  EXPECT_FALSE(list->IsVisible(last->transform().position())) << "the fourth row starts below the window";
  // The point of the touch layer over an object's middle on the screen.
  const auto over = [](const engine::GameObject& object) {
    // The result is dereferenced unchecked, so the object must have a point on the screen.
    const engine::Vector2 at = *app::ScreenPointOf(object);
    // Taking off the screen position of the touch layer's origin turns the screen point into one
    // measured from that origin, as Drag and Tap are given here.
    return engine::Vector3{at.x - Screen({}).x, at.y - Screen({}).y, 0};
  };
  const engine::Vector3 from =
      over(*Manager()->visitWindow->gameObject()->FindChild("VisitUserPanel/VisitUserButton 2"));
  // Dragging upward pulls the lower rows into the window.
  Drag(from, from + engine::Vector3{0, 500, 0}, 0, 20);
  Frames(120);  // the drag's momentum and the spring back within the list
  ASSERT_TRUE(list->IsVisible(last->transform().position())) << "scrolled into the window";
  EXPECT_EQ(last->GetComponent<VisitUserButton>()->userName->text(), "Mochi");  // the longest unchanged
  // A tap at a screen point, unlike Click, has to hit the entry where it now stands, so it also
  // shows that the scrolled entry can be reached.
  Tap(over(*last));
  ASSERT_TRUE(FramesUntilAnswered(
      [&] { return VisitManager::VisitMode && Manager() && Manager()->friendHeader->activeSelf(); }));
  EXPECT_EQ(VisitManager::UserId, friendId);
}

TEST_F(Visit, AnEmptyListOrAMissingCageShowsTheErrorAndStaysHome) {
  // The accounts stay and only their layouts are emptied, so friendId still names a player when it
  // is asked for below.
  ASSERT_TRUE(server.server().database().Exec("UPDATE user_account SET ouchi = '{}'"));
  cage->OpenMenuWindow();
  Frames(40);
  Click(cage->menuWindow->gameObject()->FindChild("Visit"));
  ASSERT_TRUE(FramesUntilAnswered([&] { return Manager()->errorWindow->openFlag(); }));
  EXPECT_FALSE(Manager()->visitWindow->openFlag());
  EXPECT_EQ(Manager()->errorWindow->text(), LocalizationCustom::Get("350", LocalizationCustom::LocalizeType::Normal));
  // Closed first, so that the open error window at the end can only come from the second failure.
  Manager()->errorWindow->Close();
  Frames(40);
  // Goes past the list and asks directly for the player whose cage is empty.
  Manager()->SetVisitCage(friendId);
  // The loading flag falls when the request fails too, so it marks the end of the attempt and not
  // its success.
  ASSERT_TRUE(FramesUntilAnswered([&] { return !Manager()->visitLoad; }));
  EXPECT_FALSE(VisitManager::VisitMode);
  EXPECT_FALSE(VisitManager::userOuchiInfo.has_value());
  EXPECT_TRUE(Manager()->errorWindow->openFlag());
}

}  // namespace

// A layout reply that names impossible things keeps the visit and only what a cage can show.
TEST(VisitLayout, AHostileLayoutIsKeptWithinTheCage) {
  std::string decorations;
  // Every decoration is valid by itself, so only the limit on their number can shorten the list.
  for (int i = 0; i < 10000; ++i) decorations += std::string(i > 0 ? "," : "") + R"({"id":2,"x":10,"y":10})";
  const std::string reply = R"({"cats":[{"id":99,"s":100},{"id":4,"s":100},{"id":0,"s":1}],)"
                            R"("house":{"id":23,"x":0,"y":0},"bowl":{"id":2,"x":1000000000,"y":5},)"
                            R"("floor":{"id":-1,"x":-9999,"y":-9999},"decoration":[)" +
                            decorations + "]}";
  // Reading accepts the reply as it stands; the limits are applied afterwards by KeepWithinCage.
  auto read = engine::json::FromJson<VisitManager::UserOuchiInfo>(reply);
  ASSERT_TRUE(read.ok) << read.error;
  std::optional<VisitManager::UserOuchiInfo> info = read.value;
  VisitManager::KeepWithinCage(*info);
  ASSERT_TRUE(info->cats);
  // Of the ids 99, 4 and 0 only 4 is a hamster the cage can show, and the other two are dropped
  // without losing the list.
  ASSERT_EQ(info->cats->size(), 1u);
  EXPECT_EQ((*info->cats)[0].id, 4);
  EXPECT_FALSE(info->house) << "there is no bed 23";
  ASSERT_TRUE(info->bowl);
  // A bad position does not cost the bowl its place in the layout: the id stays and only the
  // position is given up.
  EXPECT_EQ(info->bowl->id, 2);
  EXPECT_EQ(info->bowl->x, VisitManager::NotPlaced) << "outside the walls: left where the scene puts it";
  ASSERT_TRUE(info->floor);
  // Unlike bed 23, an id of -1 is kept.
  EXPECT_EQ(info->floor->id, -1);
  ASSERT_TRUE(info->decoration);
  EXPECT_EQ(info->decoration->size(), VisitManager::MaxLayoutDecorations);
}

}  // namespace cagetest
