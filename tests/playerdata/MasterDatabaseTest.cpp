/*
 * Checks how a start treats the working copy of the master database and what reads from it return.
 * Most cases store a number under DBVer, write a cut-down copy with one mst_cat row and restart.
 * The row count then tells which file is open: 52 means the shipped file replaced the copy, 1
 * means the copy stayed. Stored numbers below 18 lead to a replacement, while 18 and above leave
 * the file alone. The last cases read rows through the master object, including reads that find
 * nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Prefs.h"
#include "engine/sql/Connection.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

namespace fs = std::filesystem;
using playerdatatest::PlayerDataTest;

// The count is aliased to id because the row is read into Tbl_Utility, whose id member carries the
// result back.
int32_t CatCount(SQLManager& manager) {
  return manager.db().QueryFirst<Tbl_Utility>("SELECT count(*) AS id FROM mst_cat").value.id;
}

class MasterDatabase : public PlayerDataTest {
 protected:
  // An older working copy: the shipped file with all but one hamster kind removed.
  void WriteOlderCopy() {
    // The cut-down file has to be in place before Restart, since the refresh happens during the
    // start.
    fs::create_directories(DatabaseFolder());
    std::ofstream(DatabaseFolder() / "master.bytes", std::ios::binary)
        << playerdatatest::DatabaseAsset("master")->bytes();
    playerdatatest::RunScript(DatabaseFolder() / "master.bytes", "DELETE FROM mst_cat WHERE id > 1;");
  }
  Options MasterOnly() {
    Options options;
    options.saveRecord = false;
    return options;
  }
};

TEST_F(MasterDatabase, AnOldVersionNumberReplacesTheWorkingCopyAndIsRaisedAfterwards) {
  for (int32_t stored : {0, 17}) {  // 0: the setting is missing (default 1)
    if (stored == 0) {
      engine::Prefs::DeleteKey("DBVer");
    } else {
      engine::Prefs::SetInt("DBVer", stored);
    }
    // Written anew on each pass, because the pass before left the full file and DBVer at 18.
    WriteOlderCopy();
    Restart(MasterOnly());
    EXPECT_EQ(engine::Prefs::GetInt("DBVer", 1), 18);
    EXPECT_EQ(CatCount(*masterManager), 52) << "stored " << stored;  // the open manager reads the new file
    EXPECT_EQ(master->GetMstCatAll().size(), 52u);
  }
}

TEST_F(MasterDatabase, ACurrentVersionNumberLeavesTheWorkingCopyAlone) {
  // 19 stands for a number above the current one: it must stay 19, not be lowered to 18.
  for (int32_t stored : {18, 19}) {
    engine::Prefs::SetInt("DBVer", stored);
    WriteOlderCopy();
    Restart(MasterOnly());
    EXPECT_EQ(CatCount(*masterManager), 1);
    EXPECT_EQ(engine::Prefs::GetInt("DBVer", 1), stored);
  }
}

TEST_F(MasterDatabase, WithoutAWorkingCopyTheRefreshWritesNothing) {
  Options options = MasterOnly();
  options.masterDatabase = false;
  Start(options);
  EXPECT_FALSE(fs::exists(DatabaseFolder() / "master.bytes"));
  // The number rises even though there was no file to replace.
  EXPECT_EQ(engine::Prefs::GetInt("DBVer", 1), 18);
  EXPECT_TRUE(master->GetMstCatAll().empty());  // no manager: every read gives "no row"
  EXPECT_EQ(master->GetMstCat(1).id, 0);
  EXPECT_FALSE(master->GetRaceMst_ParamaterAll(1, 1, 1, 1, 1, 1));
}

TEST_F(MasterDatabase, AFailedRefreshIsLoggedAndTriedAgainAtTheNextStart) {
  engine::Prefs::SetInt("DBVer", 17);
  WriteOlderCopy();
  // A directory holding the temporary file's name makes opening that name for writing fail.
  fs::create_directories(DatabaseFolder() / "master.bytes.tmp");  // the new file cannot be written
  Restart(MasterOnly());
  EXPECT_EQ(log.Count(engine::LogType::Error, "データベース読み込み失敗"), 1);
  // The number must stay at 17 after a failure; raised to 18, it would make the next start skip
  // the refresh.
  EXPECT_EQ(engine::Prefs::GetInt("DBVer", 1), 17);
  EXPECT_EQ(CatCount(*masterManager), 1);  // the app goes on with the file that is there

  fs::remove_all(DatabaseFolder() / "master.bytes.tmp");
  Restart(MasterOnly());
  EXPECT_EQ(engine::Prefs::GetInt("DBVer", 1), 18);
  EXPECT_EQ(CatCount(*masterManager), 52);
}

TEST_F(MasterDatabase, ReadsGiveTheirRowsOrTheResultForNoRow) {
  Start(MasterOnly());
  EXPECT_EQ(master->GetMstCat(7).id, 7);
  EXPECT_EQ(master->GetMstCat(9999).id, 0);  // a record, not none
  ASSERT_TRUE(master->GetMstCatStageCondition(8));
  EXPECT_EQ(master->GetMstCatStageCondition(8)->id, 3);
  EXPECT_FALSE(master->GetMstCatStageCondition(9));
  for (const Mst_Cat& kind : master->GetMstCatStageConditionAll(-4)) EXPECT_EQ(kind.stage_no, -4);
  for (const Mst_Cat& kind : master->GetMstCatStageCondition()) EXPECT_GE(kind.stage_no, 0);
  EXPECT_TRUE(master->GetMstLevel(1));
  EXPECT_FALSE(master->GetMstLevel(100000));
  const auto levels = master->GetMstLevelAll();
  // Each id is compared with the one before it, so the order must be strictly ascending, without
  // duplicates.
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i - 1].id, levels[i].id);
  EXPECT_TRUE(master->GetMstSkill(1) && master->GetMstMix(1) && master->GetMstTraining(1));
  EXPECT_TRUE(master->GetMstCollection(44));
  EXPECT_FALSE(master->GetRaceMst_Rival(-1));
}

TEST_F(MasterDatabase, RaceRivalsComeInThreesAndAccessoryValuesAddUpToLevelTen) {
  Start(MasterOnly());
  const auto rivals = master->GetRaceMst_RivalList(1);
  ASSERT_TRUE(rivals);
  // A set drops repeated ids, so a size of 3 proves three different rivals.
  std::set<int32_t> ids;
  for (const auto& rival : *rivals) {
    EXPECT_EQ(rival.difficult, 1);
    ids.insert(rival.id);
  }
  EXPECT_EQ(ids.size(), 3u);

  const auto head = master->GetRaceMst_Paramater(15, 1, 10);
  ASSERT_TRUE(head);
  // With -1 adding nothing, the total is the head's alone, and 14 must give the same speed and
  // guts as the row read with 10.
  const auto capped = master->GetRaceMst_ParamaterAll(1, 14, -1, 1, -1, 1);  // no face or clothes rows
  ASSERT_TRUE(capped);
  EXPECT_EQ(capped->speed, head->speed);
  EXPECT_EQ(capped->guts, head->guts);
  EXPECT_EQ(capped->type, 0);

  // Leaves two rivals of difficulty 2 in the file already in use; fewer than three must give no
  // list at all, not a short one.
  playerdatatest::RunScript(DatabaseFolder() / "master.bytes",
                            "DELETE FROM mst_race_rival WHERE difficult = 2 AND id NOT IN "
                            "(SELECT id FROM mst_race_rival WHERE difficult = 2 LIMIT 2);");
  EXPECT_FALSE(master->GetRaceMst_RivalList(2));
}

}  // namespace
