// Carrying an install of the earlier hamster app over into the record, once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/plugin/MakerPlugin.h"
#include "tests/playerdata/StatusServerFixture.h"
#include "toolkit/device/Utility.h"

namespace {

namespace fs = std::filesystem;

class OldHamsterMigration : public playerdatatest::StatusServerTest {
 protected:
  // A device with the earlier app's database from tests/fixtures/previous_install.sql.
  static Options WithPreviousInstall() {
    device::plugin::RegisterMakerPlugin();
    const fs::path installed = fs::path(Utility::GetDatabasesDirectory("hamster.db"));
    fs::create_directories(installed.parent_path());
    // The temporary stream is destroyed at the end of this statement, which closes and flushes the
    // file before RunScript opens it. Opening also truncates, so a second call puts the old
    // install back as it first was.
    std::ofstream(installed, std::ios::binary) << playerdatatest::DatabaseAsset("previous")->bytes();
    playerdatatest::RunScript(installed, playerdatatest::ReadText("tests/fixtures/previous_install.sql"));
    Options options;
    // Start hands this to the previous-version manager before it wakes, so the manager opens the
    // installed file rather than only the bundled one.
    options.previousManagerSettings = [](SQLManager& m) {
      m.eclipseStorage = true;
      m.eclipseDBName = "hamster.db";
    };
    return options;
  }

  // Category 1 holds the hamsters. An empty result means the record has no such row.
  std::optional<Tbl_User_Item> Hamster(int32_t kind, int32_t copy) { return access->GetDataItemOne(1, kind, copy); }
};

TEST_F(OldHamsterMigration, ThePreviousInstallBecomesTheRecordOnce) {
  StartDevice(WithPreviousInstall());
  ASSERT_TRUE(save->oldUser);
  save->data.diamondPoint = 40;
  manager->LoadOldHamsterStatus();

  EXPECT_EQ(save->data.diamondPoint, 999) << "1,500 is capped";
  EXPECT_EQ(save->data.userName, "ぽてと");
  // Index 11 is read on the next line, so the list must have at least twelve rows or the test ends
  // here.
  ASSERT_TRUE(save->trainingList && save->trainingList->size() > 11);
  EXPECT_EQ(save->data.trainingExp, (*save->trainingList)[11].exp);
  EXPECT_TRUE(save->data.cageStartFlag);
  EXPECT_TRUE(save->data.oldHamsterLoadFlag);

  // Three of old id 101 leave one (the first); 115 and 143 have no kind.
  EXPECT_EQ(access->GetDataItemList(1).size(), 7u);
  struct Expected {
    int32_t kind, copy, scale, useFlag;
    std::string name;
  };
  // Copy 1 is not a running count: with seven rows in all, 6/1 exists without a 6/0. In this list
  // it goes with scale 75, the scale of the young. Only the first row has use flag 0, a place in
  // the cage; the others have -1.
  for (const Expected& e :
       {Expected{1, 0, 0, 0, "まめ"}, Expected{3, 0, 115, -1, "きなこ"}, Expected{7, 0, 130, -1, "ごま"},
        Expected{10, 0, 115, -1, ""}, Expected{1, 1, 75, -1, "ちび"}, Expected{6, 1, 75, -1, ""},
        Expected{3, 1, 75, -1, "あずき"}}) {
    const auto row = Hamster(e.kind, e.copy);
    ASSERT_TRUE(row) << e.kind << "/" << e.copy;
    EXPECT_EQ(row->state04, e.scale) << e.kind << "/" << e.copy;
    EXPECT_EQ(row->use_flag, e.useFlag) << e.kind << "/" << e.copy << ": one place in the cage, first come";
    EXPECT_EQ(row->name, e.name) << e.kind << "/" << e.copy;
  }

  const auto bed = access->GetDataItemOne(2, 5, 0);
  ASSERT_TRUE(bed) << "old item 305 is bed 5";
  EXPECT_EQ(bed->state01, 100);
  EXPECT_EQ(bed->state02, 100);
  EXPECT_EQ(bed->use_flag, 0);
  EXPECT_EQ(bed->state05, 1);
  EXPECT_FALSE(access->GetDataItemOne(9, 11, 0)) << "fence 11 is beyond its category";
  EXPECT_FALSE(access->GetDataItemOne(12, 0, 0)) << "item number 0 is skipped";

  // It runs once: later calls, a restart or the end of a download change nothing.
  save->data.diamondPoint = 12;
  // The balance of 12 and the emptied name both differ from what the migration writes (999 and
  // まめ), so a second run would show in either.
  access->UpdateName(1, 1, 0, "");
  manager->LoadOldHamsterStatus();
  ASSERT_TRUE(save->Save());
  // The argument installs the old database afresh, so the old data is there to be read again. The
  // balance survives only because Save ran just before: Restart drops what is in memory.
  RestartDevice(WithPreviousInstall());
  manager->LoadOldHamsterStatus();
  EXPECT_EQ(save->data.diamondPoint, 12);
  EXPECT_EQ(access->GetDataItemList(1).size(), 7u);
  EXPECT_EQ(Hamster(1, 0)->name, "");
}

TEST_F(OldHamsterMigration, TheIdTables) {
  struct Case {
    int32_t id, kind, scale;
    bool baby;
  };
  // These functions are static, so no device is started. Ids 101, 103, 107 and 110 give the id
  // less 100 as kind, but later ones do not (124 is 18, 139 is 19), and the young share kinds with
  // the grown: 101 and 111 are both kind 1. Ids around the gaps are listed because an unknown id
  // must give kind -1, scale 0 and not a baby.
  for (const Case& c :
       {Case{100, -1, 0, false}, Case{101, 1, 0, false}, Case{103, 3, 115, false}, Case{107, 7, 130, false},
        Case{110, 10, 115, false}, Case{111, 1, 75, true}, Case{114, 8, 75, true}, Case{115, -1, 0, false},
        Case{120, -1, 0, false}, Case{124, 18, 0, false}, Case{127, 12, 75, true}, Case{128, -1, 0, false},
        Case{129, 13, 75, true}, Case{137, 18, 75, true}, Case{138, 3, 75, true}, Case{139, 19, 0, false},
        Case{142, 22, 0, false}, Case{143, -1, 0, false}}) {
    EXPECT_EQ(MainManager::ChangeOldHamsterId(c.id), c.kind) << c.id;
    EXPECT_EQ(MainManager::OldHamsterScale(c.id), c.scale) << c.id;
    EXPECT_EQ(MainManager::CheckOldHamsterChild(c.id), c.baby) << c.id;
  }
  // 99 and 1000 lie just outside the accepted ids. The category is not simply the hundreds digit
  // less one: that fits 305, which gives 2, but 999 gives 13.
  EXPECT_EQ(MainManager::ChangeOldItemCategoryId(99), -1);
  EXPECT_EQ(MainManager::ChangeOldItemCategoryId(305), 2);
  EXPECT_EQ(MainManager::ChangeOldItemCategoryId(999), 13);
  EXPECT_EQ(MainManager::ChangeOldItemCategoryId(1000), -1);
}

}  // namespace
