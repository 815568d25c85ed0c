// The guild windows in the cage: the menu opens them, the tabs show their pages and send their
// requests once, the creation checks its price without paying, the naming dialog hands a guild's
// name over without saving it, and the pages' figures (join condition, battle meters, cups and
// prizes, member buttons) follow their fields.

#include <gtest/gtest.h>

#include <string>

#include "cage/NameInputWindow.h"
#include "engine/GameObject.h"
#include "online/GuildManager.h"
#include "online/PrizeInfo.h"
#include "shell/LocalizationCustom.h"
#include "tests/cage/CageSceneFixture.h"
#include "ui/Button.h"

namespace {

using DS = GuildManager::DispState;

// Drives one guild manager through the real scene. SetUp goes from the started game into the cage,
// opens the menu and presses its guild button, so each test begins with the main window open and
// guild pointing at the manager behind it. From there a test presses buttons found by child name
// under Panel(), or writes the manager's fields directly, lets frames run so that the pages
// redraw, and reads the labels and sprites back.
class GuildWindow : public cagetest::CageSceneTest {
 protected:
  void SetUp() override {
    StartGame();
    OpenCage();
    engine::GameObject* holder = engine::GameObject::Find("UI Root/GuildManager");
    ASSERT_NE(holder, nullptr);
    guild = holder->GetComponent<GuildManager>();
    cage->OpenMenuWindow();
    Frames(40);
    Click(cage->menuWindow->gameObject(), "Guild");
    Frames(40);
    ASSERT_TRUE(guild->mainWindow->openFlag());
  }
  // ASSERT_NE returns from this helper only: a missing child is recorded as a fatal failure under
  // its name, while the calling test goes on with its next line.
  static void Click(engine::GameObject* root, const std::string& child) {
    engine::GameObject* go = root->FindChild(child);
    ASSERT_NE(go, nullptr) << child;
    go->GetComponent<ui::Button>()->OnClick();
  }
  engine::GameObject* Panel() { return guild->mainWindow->window.get(); }

  GuildManager* guild = nullptr;
};

TEST_F(GuildWindow, TabsShowOnePageAndEachRequestOnlyMarksItselfOnce) {
  // The window opens on no page at all, so the first tab press below is what brings up a page.
  EXPECT_EQ(guild->dispState, DS::None);
  for (const auto& page : guild->dispObject) EXPECT_FALSE(page->activeSelf());
  Click(Panel(), "LeagueTab");
  // The press only changes the state; the checks on the shown page wait for a frame so that the
  // manager can act on it.
  Frames(1);
  EXPECT_EQ(guild->dispState, DS::LeagueList);
  EXPECT_TRUE(guild->leagueList->activeSelf());
  EXPECT_FALSE(guild->guildList->activeSelf());
  EXPECT_TRUE(guild->guildRankFlag);
  Click(Panel(), "GuildListTab");
  Frames(1);
  EXPECT_TRUE(guild->guildList->activeSelf());
  EXPECT_FALSE(guild->leagueList->activeSelf());
  EXPECT_TRUE(guild->guildListFlag);
  // The search needs a name.
  guild->GuildPic();
  // With the name field still empty the search returns without marking its request, so the same
  // call succeeds once a name is set.
  EXPECT_FALSE(guild->guildPickFlag);
  guild->guildNameInput->SetValue("Sunflower");
  guild->GuildPic();
  EXPECT_TRUE(guild->guildPickFlag);
  // Joining with a condition still missing says so and stays unmarked.
  guild->needPoint = 50;
  guild->GuildInj();
  EXPECT_FALSE(guild->guildInjFlag);
  EXPECT_EQ(guild->messageWindow->text(), "条件を満たしていません！");
  guild->needPoint = 0;
  // A needed point count of 0 sets no condition, so this join goes through and marks its request.
  guild->GuildInj("7");
  EXPECT_TRUE(guild->guildInjFlag);
}

TEST_F(GuildWindow, CreationChecksThePriceButPaysNothing) {
  Click(Panel(), "CreateTab");
  Frames(1);
  ASSERT_TRUE(guild->myGuildGenerate->activeSelf());
  Click(guild->myGuildGenerate.get(), "CreateButton");
  // An empty name is turned down with a message before any confirmation is asked for.
  EXPECT_EQ(guild->messageWindow->text(), "ギルド名を入力してください。");
  guild->guildGenNameInput->SetValue("Fluffy Crew");
  Click(guild->myGuildGenerate.get(), "CreateButton");
  Frames(30);
  EXPECT_EQ(guild->checkMessageWindow->text(), "ギルドを作成しますか。");
  EXPECT_EQ(guild->checkMessageGuildName->text(), "Fluffy Crew");

  // The price is read from the shop, not written here, so the test follows a price change. It must
  // be above 0, or price - 1 would be a negative balance and the refusal below would prove
  // nothing.
  const int32_t price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::GuildCreate);
  ASSERT_GT(price, 0);
  data().diamondPoint = price - 1;
  Click(guild->checkMessageWindow->window.get(), "YesButton");
  EXPECT_FALSE(guild->guildGenFlag) << "a player who cannot pay does not create";
  // Exactly the price is enough. The flag is raised and the balance stays at price, which shows
  // that this step compares and does not subtract.
  data().diamondPoint = price;
  Click(guild->checkMessageWindow->window.get(), "YesButton");
  EXPECT_TRUE(guild->guildGenFlag);
  EXPECT_EQ(data().diamondPoint, price);
  // The price labels are compared after another frame, and the list is checked first because index
  // 0 needs an entry.
  Frames(1);
  ASSERT_FALSE(guild->priceLabelList.empty());
  EXPECT_EQ(guild->priceLabelList[0]->text(), "x" + std::to_string(price));
}

TEST_F(GuildWindow, TheNamingDialogHandsTheGuildNameOverWithoutSavingIt) {
  data().diamondPoint = 100;
  // Known values for the name and the diamonds make the two checks at the end meaningful: a save
  // of the player's own name would replace Captain, and a payment would lower the 100.
  data().userName = "Captain";
  Click(Panel(), "CreateTab");
  Frames(1);
  Click(guild->myGuildGenerate.get(), "NameButton");
  Frames(40);
  NameInputWindow* naming = engine::GameObject::Find("UI Root/GuildNameInputWindow")->GetComponent<NameInputWindow>();
  ASSERT_TRUE(naming->window->openFlag());
  // The field starts empty instead of offering the player's name, unlike a rename from the
  // settings.
  EXPECT_EQ(naming->inputName->value(), "");
  naming->inputName->SetValue("Seed Lovers");
  // This is the same save call the player's naming uses, but in this dialog it raises the guild's
  // creation flag and leaves userName alone.
  naming->SaveUserName();
  EXPECT_TRUE(guild->guildGenFlag);
  EXPECT_EQ(data().userName, "Captain");
  EXPECT_EQ(data().diamondPoint, 100);
}

TEST_F(GuildWindow, JoinConditionWrapsBothWays) {
  struct Case {
    const char* step;
    int32_t times;
    int32_t shown;
  };
  // The cases build on each other, since the index is not reset between them. Three steps up reach
  // 1000, a fourth wraps to 0, one step down wraps back to 1000 and two more give 100. The last
  // step is no number, so 100 stays.
  const Case cases[] = {{"1", 3, 1000}, {"1", 1, 0}, {"-1", 1, 1000}, {"-1", 2, 100}, {"two", 1, 100}};
  for (const Case& c : cases) {
    for (int32_t i = 0; i < c.times; ++i) guild->ChangeConditionIndex(c.step);
    Frames(1);
    EXPECT_EQ(guild->GetConditionNum(), c.shown) << c.step << " x" << c.times;
    EXPECT_EQ(guild->conditionNumLabel->text(), std::to_string(c.shown));
  }
}

TEST_F(GuildWindow, BattleMetersAndTheOwnGuildsFigures) {
  Click(Panel(), "MyGuildTab");
  guild->myGuildName = "Fluffy Crew";
  guild->myGuildMemberNum = 7;
  Frames(1);
  EXPECT_TRUE(guild->guildMyFlag);
  // With 0 points on both sides there is no ratio to take, so each meter is half full.
  EXPECT_FLOAT_EQ(guild->myGuildMeterSprite->fillAmount(), 0.5f) << "no points on either side";
  EXPECT_FLOAT_EQ(guild->otherGuildMeterSprite->fillAmount(), 0.5f);
  EXPECT_FALSE(guild->vsObject->activeSelf());
  // Without a battle the versus part is hidden and the description sits 105 higher than its
  // starting position.
  EXPECT_FLOAT_EQ(guild->descriptionObject->transform().localPosition().y, guild->descriptionObjectPos.y + 105.0f);
  EXPECT_EQ(guild->myGuildMemberNumLabel->text(), "7/25");
  for (const auto& label : guild->myGuildNameLabelList) EXPECT_EQ(label->text(), "Fluffy Crew");

  guild->battleFlag = true;
  guild->myGuildTotalPoint = 300;
  guild->otherGuildTotalPoint = 100;
  // My share is 300 / (300 + 100) = 0.75 and the other guild gets the remaining 0.25. The running
  // battle also puts the description back at its starting height.
  Frames(1);
  EXPECT_TRUE(guild->vsObject->activeSelf());
  EXPECT_FLOAT_EQ(guild->myGuildMeterSprite->fillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(guild->otherGuildMeterSprite->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(guild->descriptionObject->transform().localPosition().y, guild->descriptionObjectPos.y);
  EXPECT_EQ(guild->myGuildTotalPointLabel->text(), "+300");
}

TEST_F(GuildWindow, LeagueCupsAndAPrizeRowWithoutACup) {
  Click(Panel(), "LeagueTab");
  // Cup ids count from 1 while the frame list counts from 0, so cup 3 colours frame 2 and the
  // others stay white.
  guild->cupId = 3;
  guild->cupSelectColor = engine::Color{1, 0.8f, 0.2f, 1};
  Frames(2);
  EXPECT_EQ(guild->cupNameLabel->text(), LocalizationCustom::Get("137", LocalizationCustom::LocalizeType::Normal));
  EXPECT_EQ(guild->cupFrameList[2]->color(), guild->cupSelectColor);
  EXPECT_EQ(guild->cupFrameList[0]->color(), engine::Color::white());
  PrizeInfo* row = guild->leagueList->FindChild("PrizeInfo3")->GetComponent<PrizeInfo>();
  EXPECT_EQ(row->cupSprite->spriteName(), "trophy_copper");
  EXPECT_TRUE(row->prize1Sprite->gameObject()->activeSelf());
  EXPECT_TRUE(row->prize2Sprite->gameObject()->activeSelf());

  // Id 0 means the row has no cup, so its sprite is hidden and the prizes close the gap.
  row->cupId = 0;
  Frames(1);
  EXPECT_FALSE(row->cupSprite->gameObject()->activeSelf());
  EXPECT_EQ(row->prize1Sprite->transform().localPosition(), row->cupSpriteStartPos);
  // Both prizes move by the same offset, which keeps the distance between them. With the cup at 0
  // and the prizes at 60 and 130, they would end at 0 and 70.
  EXPECT_EQ(row->prize2Sprite->transform().localPosition(),
            row->prize2SpriteStartPos + row->cupSpriteStartPos - row->prize1SpriteStartPos);
  // Without a first prize the second is hidden too.
  row->prize1Category = shops::Category::None;
  Frames(1);
  EXPECT_FALSE(row->prize1Sprite->gameObject()->activeSelf());
  EXPECT_FALSE(row->prize2Sprite->gameObject()->activeSelf());
  EXPECT_FALSE(row->cupPlusLabel->gameObject()->activeSelf());
}

TEST_F(GuildWindow, MemberRowsShowTheButtonsOfWhoIsLooking) {
  data().user_id = 40;
  GuildMemberInfo* member = guild->guildMemberInfo.get();
  member->gameObject()->SetActive(true);
  // The row is switched on and the state set by hand, without going through a tab.
  guild->dispState = DS::GuildMemberInfo;
  struct Case {
    int32_t id, masterId;
    bool visit, leave, expulsion;
  };
  // The looking player is 40. Their own row offers leaving, even to the master; a master also gets
  // expulsion on other members' rows; for anyone else another member's row offers the visit alone.
  const Case cases[] = {{40, 40, false, true, false}, {41, 40, true, false, true}, {41, 12, true, false, false}};
  for (const Case& c : cases) {
    member->id = c.id;
    member->masterId = c.masterId;
    Frames(2);
    EXPECT_EQ(member->visitSprite->gameObject()->activeSelf(), c.visit) << c.id << "/" << c.masterId;
    EXPECT_EQ(member->leaveSprite->gameObject()->activeSelf(), c.leave) << c.id << "/" << c.masterId;
    EXPECT_EQ(member->expulsionSprite->gameObject()->activeSelf(), c.expulsion) << c.id << "/" << c.masterId;
  }
  member->rank = 2;
  Frames(1);
  // The suffix after the rank comes from the localization, so the expected text is built from the
  // same key.
  EXPECT_EQ(member->rankLabel->text(), "2" + LocalizationCustom::Get("145", LocalizationCustom::LocalizeType::Normal));
}

}  // namespace
