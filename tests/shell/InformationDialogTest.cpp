// The server's information dialogs: which entry of a reply shows, how its buttons are laid out,
// the chain version check → news → rate prompt, and the reward of an accepted entry.
#include <gtest/gtest.h>

#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "tests/support/GameRun.h"

namespace {

using Attribute = MainManager::IncentiveFlag::Attribute;
using IncentiveType = MainManager::IncentiveParamsType;

// Builds an active entry with texts for both buttons. The tests then change only the fields they
// are about; the interval volume, the one-time mark and the reward keep the defaults of Attribute.
Attribute Entry(int32_t id, IncentiveType type, int32_t intervalType) {
  Attribute e;
  e.id = id;
  e.activeFlg = 1;
  e.dispType = static_cast<int32_t>(type);
  e.intervalType = intervalType;
  e.title = "Notice";
  e.message = "A message";
  e.textOk = "OK";
  e.textNg = "Later";
  return e;
}

// Runs the whole game up to the title and closes whatever opens there, so each test starts with
// the dialog shut and feeds replies straight to the manager.
class InformationDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    manager = MainManager::instance.get();
    // The title's own dialogs come one after another, each asked for once the last is closed.
    for (int shown = 0;; ++shown) {
      // Whether a dialog opens depends on a server reply, so looking before the network is quiet
      // could take a late dialog for none.
      ASSERT_TRUE(game.StepUntilNetworkQuiet());
      if (!Open()) break;
      // Four dialogs may pass (shown 0 to 3); a fifth stops the set-up instead of looping forever.
      ASSERT_LT(shown, 4) << "the title keeps opening dialogs";
      manager->informationDialog->Close();
      game.Step(40);
    }
  }
  // A reply for the display type of its first entry, with no type requested yet in this run.
  void Reply(std::vector<Attribute> entries, IncentiveType type) {
    // The flags and the display type are set before the reply is handled, because handling it may
    // ask for the next type at once. Clearing them afterwards would wipe what Requested() is meant
    // to see.
    manager->incentiveMessageEndFlags = {};
    manager->incentiveDispType = static_cast<int32_t>(type);
    manager->LoadIncentiveFlagSuccess(MainManager::IncentiveFlag{std::move(entries)});
  }
  bool Open() { return manager->informationDialog->openFlag(); }
  bool Requested(IncentiveType type) { return manager->incentiveMessageEndFlags[static_cast<size_t>(type)]; }

  testsupport::GameRun game;
  MainManager* manager = nullptr;
};

TEST_F(InformationDialog, TheChainMovesOnFromEntriesThatDoNotShow) {
  struct Case {
    const char* what;
    Attribute entry;
    int32_t logins, newsLaterDay;
    bool opens;
    IncentiveType next;  // the type asked for next (Max: none)
  };
  // With an interval volume of 3 the login total decides: 9 is a multiple of 3 and shows, 7 leaves
  // 1 over and is passed by.
  Attribute everyThird = Entry(2, IncentiveType::TitleNews, 305);
  everyThird.intervalVolume = 3;
  Attribute inactive = Entry(3, IncentiveType::TitleNews, 305);
  inactive.activeFlg = 0;
  const Case cases[] = {
      {"the current version", Entry(1, IncentiveType::TitleVerCheck, 304), 1, 0, false, IncentiveType::TitleNews},
      {"a newer version", Entry(1, IncentiveType::TitleVerCheck, 305), 1, 0, true, IncentiveType::Max},
      {"news on login 7 of every third", everyThird, 7, 0, false, IncentiveType::TitleRate},
      {"news on login 9 of every third", everyThird, 9, 0, true, IncentiveType::Max},
      {"news hidden for two more days", Entry(2, IncentiveType::TitleNews, 305), 1, 2, false, IncentiveType::TitleRate},
      {"only inactive entries", inactive, 1, 0, false, IncentiveType::Max},
  };
  // The rows share one running game, so each sets its own login total and news delay and leaves
  // the dialog closed for the next.
  for (const Case& c : cases) {
    SaveData::instance->data.loginTotal = c.logins;
    // Set for each row, zero included, so the two-day delay of one row cannot hide the entry of
    // the next.
    MainManager::SetNewsLaterDay(c.newsLaterDay);
    Reply({c.entry}, static_cast<IncentiveType>(c.entry.dispType));
    EXPECT_EQ(Open(), c.opens) << c.what;
    // The entry's own type is left out, so a news row checks the rate prompt alone, while a
    // version row checks both. With Max as the next type, neither checked flag may be set: an open
    // dialog, or a reply of inactive entries, stops the chain there.
    for (IncentiveType t : {IncentiveType::TitleRate, IncentiveType::TitleNews}) {
      if (static_cast<IncentiveType>(c.entry.dispType) != t) {
        EXPECT_EQ(Requested(t), c.next == t) << c.what;
      }
    }
    // Also runs for rows that opened nothing; the steps give a closing dialog time to finish
    // before the next reply.
    manager->informationDialog->Close();
    game.Step(40);
  }
}

TEST_F(InformationDialog, ButtonsFollowTheTextsAndAnEmptyPairOpensNothing) {
  Attribute onlyNo = Entry(5, IncentiveType::TitleRate, 0);
  onlyNo.textOk = "";
  onlyNo.textNg = "Close";
  SaveData::instance->data.stageStars = {3};
  Reply({onlyNo}, IncentiveType::TitleRate);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(manager->informationDialogPositiveObject->activeSelf());
  EXPECT_TRUE(manager->informationDialogNegativeObject->activeSelf());
  EXPECT_EQ(manager->informationDialogNegativeObject->transform().localPosition().x, 0) << "alone, it is centred";
  EXPECT_EQ(manager->informationDialogNegativeLabel->text(), "Close");
  EXPECT_EQ(manager->informationDialog->text(), "A message");
  manager->informationDialog->Close();
  game.Step(40);

  Attribute silent = Entry(6, IncentiveType::TitleRate, 0);
  // With no text for either button the entry does not open, and unlike an entry skipped for its
  // interval it does not pass the chain on to the news.
  silent.textOk = silent.textNg = "";
  Reply({silent}, IncentiveType::TitleRate);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Requested(IncentiveType::TitleNews));
}

TEST_F(InformationDialog, AnAcceptedOneTimeEntryPaysOnceAndNeverShowsAgain) {
  Attribute gift = Entry(7, IncentiveType::StageResultRate, 0);
  // -1 marks the entry as one-time here, and 0 further down marks one that may repeat. The volume
  // of 5 is the amount the diamond count must rise by.
  gift.isOneTimeOnly = -1;
  gift.incentiveType = 21;
  gift.incentiveVolume = 5;
  SaveData::instance->data.stageStars = {3, 3};
  const int32_t diamonds = SaveData::instance->data.diamondPoint;
  Reply({gift}, IncentiveType::StageResultRate);
  ASSERT_TRUE(Open());
  game.Step(40);  // the opening tween
  ASSERT_TRUE(game.TapObject(*manager->informationDialogPositiveObject));
  game.Step(40);
  EXPECT_FALSE(Open());
  EXPECT_EQ(SaveData::instance->data.diamondPoint, diamonds + 5);
  EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::diamondPoint), diamonds + 5) << "saved with the grant";
  // The same id comes back after it was accepted, so the reply must open nothing.
  Reply({gift}, IncentiveType::StageResultRate);
  EXPECT_FALSE(Open()) << "answered once";

  Attribute repeating = gift;
  // A fresh id is needed, since id 7 already counts as answered.
  repeating.id = 8;
  repeating.isOneTimeOnly = 0;
  for (int i = 0; i < 2; ++i) {
    Reply({repeating}, IncentiveType::StageResultRate);
    ASSERT_TRUE(Open());
    // Calls the button's handler directly instead of tapping, so no wait for the opening tween is
    // needed; the test then closes the dialog itself.
    manager->InformationDialogPositive();
    manager->informationDialog->Close();
    game.Step(40);
  }
  // 5 from the tapped gift and 2 × 5 from the repeating entry make 15.
  EXPECT_EQ(SaveData::instance->data.diamondPoint, diamonds + 15)
      << "an entry that is not one-time pays whenever it shows";
}

}  // namespace
