/*
 * Checks how the save record travels between SaveData::data and the integer and text tables of the
 * save database. A typical test starts the world, changes fields, calls Save, and then either
 * reads the file over a separate connection or calls Restart and looks at what the load brought
 * back. Two tests skip that path and call ReadIntRow and IntRowValue directly, to pin down which
 * field a row belongs to and how it is converted. Others edit the file between two runs to imitate
 * older, damaged or refusing tables. The remaining ones cover duplicate components, a missing
 * database, the master lists and the values kept in Prefs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "engine/sql/Connection.h"
#include "playerdata/SaveDataRows.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "toolkit/device/Global.h"

namespace {

using playerdatatest::PlayerDataTest;
using Data = SaveData::Data;

// Reads one integer from the file over its own connection, so it sees what was committed and not
// what is in memory. The value comes back through the id column of Tbl_Utility, which is why the
// queries name their result "AS id", even for a sum or a single Data value.
int64_t Count(const std::filesystem::path& file, const std::string& sql) {
  engine::sql::Connection db;
  // The ASSERT macros return without a value and so cannot be used in a function that returns one.
  EXPECT_TRUE(db.Open(file));
  return db.QueryFirst<Tbl_Utility>(sql).value.id;
}

std::optional<std::string> StrRow(const std::filesystem::path& file, int32_t id) {
  engine::sql::Connection db;
  EXPECT_TRUE(db.Open(file));
  return db.QueryFirst<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str WHERE Id = ?", id).value.Data;
}

// A record whose every stored field differs from its default.
Data Changed() {
  Data d;
  // The step of 3 gives neighbouring rows different numbers, for example 1006 for row 2 and 1009
  // for row 3, so two swapped fields show up in the comparison. Flags cannot carry such a number
  // and are set by hand below.
  for (int32_t id = 0; id < playerdata::kIntRowCount; ++id) playerdata::ReadIntRow(d, id, 1000 + 3 * id);
  // Row 9 was just fed 1027, which an inverted row reads as false, and that is already the
  // default. Without this line the flag would not differ from it.
  d.muteFlag = true;  // inverted rows
  d.trainingNotificationFlag = true;
  d.babyNotificationFlag = false;  // plain on/off rows
  d.oldHamsterLoadFlag = true;
  // Row 89 was fed 1267, and dSaleFlag is true for a stored 1 alone, so it is still false at this
  // point.
  d.dSaleFlag = true;
  // The lock timer is stored in an integer row, so the value has to be whole to come back equal.
  d.playLockTimer = 86399;
  d.deviceId = "d-7731";
  d.userName = "はむ \"quoted\" 'name'";
  d.playTime = 12345.678901;
  // Neither 0.1f nor the 1e-7f below is a short decimal exactly, so they come back equal only if
  // the text carries enough digits.
  d.addChanceTimer = 0.1f;
  // A text without a value must come back without one and not as some default text.
  d.resisteredId = std::nullopt;
  d.trainingStaminaTimer = 539.9f;
  d.dustTimer = 1e-7f;
  d.collectionNum = "2_0_1";
  d.headDress = "1_0_-2";
  d.clothesDress = std::nullopt;
  d.faceDress = "";
  d.stageFreeTimer = 1800.5f;
  d.strokeFreeTimer = 3.25f;
  d.collectionGachaTimer = 86400.0f;
  d.StarterTimer = std::numeric_limits<float>::infinity();  // an endless timer
  d.sub = "1_1&5_0_0";
  d.incentiveParam = "1000";
  d.dSaleTimer = -1.5f;
  return d;
}

TEST_F(PlayerDataTest, AFirstRunGivesTheDefaultsAndTheFirstSaveWritesEveryRow) {
  Start();
  ASSERT_TRUE(save);
  const Data& d = save->data;
  EXPECT_EQ(d.chancePoint, 5);
  EXPECT_EQ(d.level, 1);
  EXPECT_EQ(d.playLockStage, 35);
  EXPECT_EQ(d.playLockTimer, -1);
  EXPECT_EQ(d.catCapacityCurrent, 1);
  EXPECT_EQ(d.babyCatCapacityCurrent, 5);
  EXPECT_EQ(d.itemPack, -1);
  EXPECT_EQ(d.newUser, 1);
  EXPECT_EQ(d.staminaTime, 180);
  EXPECT_EQ(d.bornPercent, 100);
  EXPECT_EQ(d.couplingTime, 8);
  EXPECT_EQ(d.dressCapacity, 1);
  EXPECT_EQ(d.playgroundCatCapacityCurrent, 1);
  EXPECT_EQ(d.incentiveParam, "0");
  EXPECT_TRUE(d.babyNotificationFlag);
  EXPECT_TRUE(d.pushNotificationFlag);
  EXPECT_FALSE(d.deviceId.has_value());
  EXPECT_EQ(Global::mono.get(), save);
  EXPECT_EQ(Global::deviceId, "");  // nothing stored yet
  EXPECT_TRUE(log.Contains("deviceId = "));
  EXPECT_TRUE(log.Contains("country = "));

  // The clock is set before the save so that the ticks expected in text row 4 are known.
  clock->SetLocal(engine::DateTime::FromCivil(2026, 2, 3, 4, 5, 6));
  ASSERT_TRUE(save->Save());
  // The ids run from 0 to 89, and the retired row 20 is written too, with 0.
  EXPECT_EQ(Count(SaveFile(), "SELECT count(*) AS id FROM Tbl_Data_Int"), 90);
  EXPECT_EQ(Count(SaveFile(), "SELECT count(*) AS id FROM Tbl_Data_Str"), 20);
  // In the database 1 means the sound or reminder is on, in the four inverted rows as in 51 and 52.
  EXPECT_EQ(Count(SaveFile(), "SELECT sum(Data) AS id FROM Tbl_Data_Int WHERE Id IN (9, 10, 43, 67, 51, 52)"), 6);
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 19"), -1);
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 20"), 0);
  EXPECT_EQ(StrRow(SaveFile(), 0), std::nullopt);  // no device id yet: stored without a value
  EXPECT_EQ(StrRow(SaveFile(), 4), std::to_string(engine::DateTime::FromCivil(2026, 2, 3, 4, 5, 6).ticks));
}

TEST_F(PlayerDataTest, TheWholeRecordSurvivesSaveAndAReloadInANewRun) {
  Start();
  const Data changed = Changed();
  save->data = changed;
  // The list texts are rebuilt from their lists at every save; empty lists leave them as set.
  save->collectionNumList.clear();
  save->headDressList.clear();
  save->clothesDressList.clear();
  save->faceDressList.clear();
  // The first argument picks the difficulty: the stars 3 and 2 of difficulty 0 come back in
  // stageStars, the 1 of difficulty 1 in stageStarsData.difficult.
  save->StageSave(0, 1, 3);
  save->StageSave(0, 2, 2);
  save->StageSave(1, 1, 1);
  // The comparison after the restart needs the clock to stand still between this reading and the
  // save.
  const int64_t savedAt = clock->LocalNow().ticks;
  ASSERT_TRUE(save->Save());

  Restart();
  Data expected = changed;
  expected.logoutTime = savedAt;  // the moment of the save, whatever the field held
  expected.stageStars = {3, 2};
  // Row 17 held 1051 from Changed(), which the load replaces. Copying the loaded value takes the
  // level out of this comparison, and the test of the normal stars checks it instead.
  expected.level = save->data.level;  // recomputed from the stars at load
  EXPECT_EQ(save->data, expected);
  EXPECT_EQ(save->stageStarsData.difficult, (std::vector<int32_t>{1}));
  EXPECT_TRUE(std::isinf(save->data.StarterTimer));
  EXPECT_EQ(StrRow(SaveFile(), 18), "-1.5");  // invariant decimal text
}

// Every integer row is the field the record's table names.
TEST_F(PlayerDataTest, EachIntegerRowStoresItsOwnField) {
  using Int = int32_t Data::*;
  using Flag = bool Data::*;
  // Integer and bool members have different pointer types, so the variant lets one table hold
  // both.
  struct Row {
    int32_t id;
    std::variant<Int, Flag> field;
  };
  // Rows 19 and 20 are left out: 19 is the lock timer, a float with its own conversion, and 20 has
  // no field.
  const Row rows[] = {
      {0, &Data::user_id},
      {1, &Data::loginTotal},
      {2, &Data::chancePoint},
      {3, &Data::continuePoint},
      {4, &Data::endressScore},
      {5, &Data::hammerPoint},
      {6, &Data::rainbowPoint},
      {7, &Data::continueLoginTotal},
      {8, &Data::totalLoginDay},
      {9, &Data::muteFlag},
      {10, &Data::notificationFlag},
      {11, &Data::addChance},
      {12, &Data::diamondPoint},
      {13, &Data::slowPoint},
      {14, &Data::bombPoint},
      {15, &Data::crossPoint},
      {16, &Data::catCapacityCurrent},
      {17, &Data::level},
      {18, &Data::playLockStage},
      {21, &Data::facebookFirstLogin},
      {22, &Data::continueLoginTotalCat},
      {23, &Data::totalLoginDayCat},
      {24, &Data::strokeAchieveId},
      {25, &Data::eatAchieveId},
      {26, &Data::loginDayAchieveId},
      {27, &Data::catNumAchieveId},
      {28, &Data::stageNumAchieveId},
      {29, &Data::stageClearAchieveId},
      {30, &Data::stageGameOverAchieveId},
      {31, &Data::itemUseAchieveId},
      {32, &Data::levelAchieveId},
      {33, &Data::playTimeAchieveId},
      {34, &Data::stageClearTotal},
      {35, &Data::stageGameOverTotal},
      {36, &Data::itemUseTotal},
      {37, &Data::babyCatCapacityCurrent},
      {38, &Data::tapJoyPoints},
      {39, &Data::eventId},
      {40, &Data::itemPack},
      {41, &Data::eventContinueTicket},
      {42, &Data::eventScore},
      {43, &Data::muteSEFlag},
      {44, &Data::weeklyEventScore},
      {45, &Data::weeklyEventId},
      {46, &Data::badgeNum},
      {47, &Data::badgeAchieveId},
      {48, &Data::newUser},
      {49, &Data::loveAchieveId},
      {50, &Data::strokeNum},
      {51, &Data::babyNotificationFlag},
      {52, &Data::pushNotificationFlag},
      {53, &Data::friendStrokeGetNum},
      {54, &Data::adUser},
      {55, &Data::vidoraDaily},
      {56, &Data::movePlus},
      {57, &Data::facebookInviteNum},
      {58, &Data::coinNum},
      {59, &Data::shuffleNum},
      {60, &Data::unlockStroke},
      {61, &Data::vidoraHeartNum},
      {62, &Data::trainingExp},
      {63, &Data::dustNum},
      {64, &Data::oldHamsterLoadFlag},
      {65, &Data::staminaTime},
      {66, &Data::cageStartFlag},
      {67, &Data::trainingNotificationFlag},
      {68, &Data::inviteCodeFlag},
      {69, &Data::bornPercent},
      {70, &Data::couplingTime},
      {71, &Data::wheelGameReStartOne},
      {72, &Data::wheelGameSlow},
      {73, &Data::gachaFree},
      {74, &Data::dressCapacity},
      {75, &Data::raceDaily},
      {76, &Data::isPurchase},
      {77, &Data::battleEventScore},
      {78, &Data::battleEventId},
      {79, &Data::collectionGachaTicket},
      {80, &Data::dressGachaTicket},
      {81, &Data::vidoraStaminaDaily},
      {82, &Data::vidoraStaminaNum},
      {83, &Data::vidoraDiseaseDaily},
      {84, &Data::vidoraDiseaseNum},
      {85, &Data::couplingFree},
      {86, &Data::guildEventScore},
      {87, &Data::guildEventId},
      {88, &Data::playgroundCatCapacityCurrent},
      {89, &Data::dSaleFlag},
  };
  for (const Row& row : rows) {
    // Starting from a fresh record matters: a row tied to the wrong field would still give that
    // field's default and fail the check.
    Data d;
    if (const Int* field = std::get_if<Int>(&row.field)) {
      d.*(*field) = 4242;
      EXPECT_EQ(playerdata::IntRowValue(d, row.id), 4242) << "row " << row.id;
    } else {
      const Flag flag = std::get<Flag>(row.field);
      // A flag may be stored inverted, so the test flips it and asks only that the stored value
      // changes, without naming the value.
      d.*flag = !(d.*flag);
      EXPECT_NE(playerdata::IntRowValue(d, row.id), playerdata::IntRowValue(Data{}, row.id)) << "row " << row.id;
    }
  }
}

TEST_F(PlayerDataTest, OnOffRowsAndTheLockTimerReadAndWriteByTheirOwnRules) {
  struct Case {
    int32_t id;
    int32_t stored;
    bool expected;
  };
  // An inverted row is true for 0 and false for anything else, so 7 in row 9 reads as false. A
  // plain row turns that around, and dSaleFlag differs from both: 2 in row 66 is true, but 2 in
  // row 89 is false.
  const Case flags[] = {
      {9, 0, true},  {9, 1, false},  {9, 7, false},   // muteFlag, inverted
      {43, 0, true}, {67, 0, true},  {10, 2, false},  // the other inverted rows
      {66, 2, true}, {51, 0, false},                  // plain on/off: anything but 0 is on
      {89, 1, true}, {89, 2, false},                  // dSaleFlag: exactly 1
  };
  // Ids without a case fall through to dSaleFlag, so a new id in the table above needs its own
  // case here or the wrong field is compared.
  const auto flagOf = [](const Data& d, int32_t id) {
    switch (id) {
      case 9: return d.muteFlag;
      case 10: return d.notificationFlag;
      case 43: return d.muteSEFlag;
      case 51: return d.babyNotificationFlag;
      case 66: return d.cageStartFlag;
      case 67: return d.trainingNotificationFlag;
      default: return d.dSaleFlag;
    }
  };
  for (const Case& c : flags) {
    Data d;
    playerdata::ReadIntRow(d, c.id, c.stored);
    EXPECT_EQ(flagOf(d, c.id), c.expected) << "row " << c.id << " holding " << c.stored;
  }
  Data d;
  d.muteFlag = true;
  // Writing inverts as well: a muted record stores 0.
  EXPECT_EQ(playerdata::IntRowValue(d, 9), 0);

  // Fractions are cut toward zero, so -3.9 gives -3. Infinity, NaN and 3e9, which is above the
  // largest value 2147483647, have no int32_t form, and a bare cast of them is undefined in C++,
  // so the expected result is fixed at the smallest integer.
  const std::pair<float, int32_t> timers[] = {{12.7f, 12},
                                              {-1.0f, -1},
                                              {-3.9f, -3},
                                              {std::numeric_limits<float>::infinity(), -2147483648},
                                              {std::nanf(""), -2147483648},
                                              {3e9f, -2147483648}};
  for (const auto& [timer, stored] : timers) {
    d.playLockTimer = timer;
    EXPECT_EQ(playerdata::IntRowValue(d, 19), stored) << timer;
  }
  playerdata::ReadIntRow(d, 19, 12);
  EXPECT_EQ(d.playLockTimer, 12.0f);
  playerdata::ReadIntRow(d, 20, 55);  // the retired slot is ignored
  playerdata::ReadIntRow(d, 90, 55);  // and so is an id past the table
  EXPECT_EQ(playerdata::IntRowValue(d, 20), 0);
}

TEST_F(PlayerDataTest, RowsMissingFromAnOlderTableKeepTheirDefaultsAndAreAddedByTheNextSave) {
  Start();
  // These are rows 85 and 87, both in the range deleted below. Values other than the default show
  // that the restart did not find them anywhere else.
  save->data.couplingFree = 4;
  save->data.guildEventId = 9;
  ASSERT_TRUE(save->Save());
  {
    engine::sql::Connection db;
    ASSERT_TRUE(db.Open(SaveFile()));
    // Removing rows 85 to 89 leaves a table like one written before those fields existed.
    ASSERT_TRUE(db.Execute("DELETE FROM Tbl_Data_Int WHERE Id >= 85").ok);
    ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(500, 1)").ok);  // a row no field knows
  }
  Restart();
  EXPECT_EQ(save->data.couplingFree, 0);
  // This default is 1, so a missing row read as 0 would be caught here.
  EXPECT_EQ(save->data.playgroundCatCapacityCurrent, 1);
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(Count(SaveFile(), "SELECT count(*) AS id FROM Tbl_Data_Int WHERE Id BETWEEN 85 AND 89"), 5);
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 500"), 1);  // left alone
}

TEST_F(PlayerDataTest, TheLogoutTimeIsTheMomentOfTheLastSave) {
  Start();
  // The value 42 cannot be mistaken for the ticks of the save, so the two checks below tell the
  // field in memory from the row in the file.
  save->data.logoutTime = 42;
  clock->SetLocal(engine::DateTime::FromCivil(2026, 5, 6, 7, 8, 9));
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(save->data.logoutTime, 42);  // the field in memory is not touched
  Restart();
  EXPECT_EQ(save->data.logoutTime, engine::DateTime::FromCivil(2026, 5, 6, 7, 8, 9).ticks);
}

TEST_F(PlayerDataTest, AFailingStatementRollsTheWholeSaveBack) {
  Start();
  save->data.coinNum = 100;
  save->data.userName = "before";
  // The trigger fires on an update, so the rows must already exist before it is created. This save
  // puts them there and also sets the state to return to.
  ASSERT_TRUE(save->Save());
  // The disk refuses the eleventh text row of the next save.
  playerdatatest::RunScript(SaveFile(),
                            "CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_Data_Str WHEN NEW.Id = 10 "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  // Without one transaction around both tables the file would keep 999 here next to the old texts.
  save->data.coinNum = 999;  // an integer row, written before the failing text row
  save->data.userName = "after";
  EXPECT_FALSE(save->Save());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "rolled back"), 1);

  // Memory still holds 999 and "after", so only a new load shows what the file kept.
  Restart();
  EXPECT_EQ(save->data.coinNum, 100);
  EXPECT_EQ(save->data.userName, "before");
}

TEST_F(PlayerDataTest, ANumberRowThatDoesNotReadKeepsItsDefaultAndTheLoadGoesOn) {
  Start();
  save->data.dustTimer = 5;
  save->data.coinNum = 77;
  ASSERT_TRUE(save->Save());
  {
    engine::sql::Connection db;
    ASSERT_TRUE(db.Open(SaveFile()));
    // A comma is not accepted as the decimal point, so row 7 falls back to 0 with a warning. The
    // blanks around 2.5 in row 3 are tolerated, and the integer rows load as usual.
    ASSERT_TRUE(db.Execute("UPDATE Tbl_Data_Str SET Data = '5,0' WHERE Id = 7").ok);
    ASSERT_TRUE(db.Execute("UPDATE Tbl_Data_Str SET Data = ' 2.5 ' WHERE Id = 3").ok);
  }
  Restart();
  EXPECT_EQ(save->data.dustTimer, 0.0f);
  EXPECT_EQ(save->data.addChanceTimer, 2.5f);
  EXPECT_EQ(save->data.coinNum, 77);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "text row 7"), 1);
}

TEST_F(PlayerDataTest, ALaterSaveComponentDestroysItselfAndLeavesTheRecordAlone) {
  Start();
  save->data.coinNum = 12;
  auto* second = engine::GameObject::Create("SaveData 2")->AddComponent<SaveData>();
  // The second component shares the same database access, so a load or save of its own would work
  // on the same rows.
  second->oRMAccess = access;
  // The check after Step needs a reference that turns false, since the raw pointer is no longer
  // valid once the object is destroyed.
  engine::Ref<SaveData> handle = second;
  Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(SaveData::instance.get(), save);
  EXPECT_EQ(save->data.coinNum, 12);
}

TEST_F(PlayerDataTest, WithoutTheSaveDatabaseNothingIsReadOrWritten) {
  Options options;
  options.saveDatabase = false;
  Start(options);
  save->data.coinNum = 3;
  // A load that cannot run reports false and leaves the fields as they were, so coinNum keeps its
  // 3.
  EXPECT_FALSE(save->Load());
  EXPECT_EQ(save->data.coinNum, 3);
  EXPECT_FALSE(save->Save());
  // The options switch off the save database alone, yet the master lists stay unset as well, so
  // code that reads them has to test for a value first.
  EXPECT_FALSE(save->skillList.has_value());
  EXPECT_FALSE(save->currentLevel.has_value());
}

TEST_F(PlayerDataTest, SavesWithAndWithoutTheCommitFlagAndOnPauseWriteTheSameRecord) {
  Start();
  save->data.diamondPoint = 11;
  ASSERT_TRUE(save->Save(true));
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 12"), 11);
  save->data.diamondPoint = 12;
  ASSERT_TRUE(save->Save(false));
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 12"), 12);
  save->data.diamondPoint = 13;
  // Pausing is the only trigger here. The 13 reaches the file without a call to Save.
  engine::World::Current().SetPaused(true);
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 12"), 13);
  // Repeated saves rewrite the same 90 rows and do not add new ones.
  EXPECT_EQ(Count(SaveFile(), "SELECT count(*) AS id FROM Tbl_Data_Int"), 90);
}

TEST_F(PlayerDataTest, TheLoadReadsTheMasterListsAndTheLevelFromTheNormalStars) {
  Start();
  // These lists are optionals, so they are asserted before the lines below dereference them.
  ASSERT_TRUE(save->skillList && save->stageCoinList && save->trainingList && save->mixList);
  EXPECT_FALSE(save->skillList->empty());
  EXPECT_EQ(save->mixList->size(), save->mstMixList->size());
  EXPECT_EQ(save->mixList->front().born.size(), 5u);
  EXPECT_EQ(save->mst_collectionList.size(), 44u);
  ASSERT_TRUE(save->currentLevel && save->nextLevel);
  EXPECT_EQ(save->currentLevel->id, 1);
  EXPECT_EQ(save->nextLevel->id, 2);

  // Level 3 needs 12 stars in the shipped table: 3 × 3 + 2 + 1.
  for (int32_t stage = 1; stage <= 3; ++stage) save->StageSave(0, stage, 3);
  save->StageSave(0, 4, 2);
  save->StageSave(0, 5, 1);
  Restart();
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 3, 3, 2, 1}));
  // The level in the record was 1, so 3 can come only from adding up the stars during the load.
  EXPECT_EQ(save->data.level, 3);
  EXPECT_EQ(save->currentLevel->id, 3);
  EXPECT_FALSE(save->levelMax);
}

TEST_F(PlayerDataTest, DialogCountersAndTheDeletionStatusLiveInTheStoredSettings) {
  Start();
  // Four calls are one short of the limit; the fifth makes GetDialogNoIdList true. An id that was
  // not counted, such as 8, reads as 0.
  for (int i = 0; i < 4; ++i) save->SaveDialogNoIdList(7);
  EXPECT_FALSE(save->GetDialogNoIdList(7));
  save->SaveDialogNoIdList(7);
  EXPECT_TRUE(save->GetDialogNoIdList(7));
  EXPECT_EQ(save->GetDialogNo(8), 0);

  // Asking about an unknown id answers false and also creates its key, as the next line shows.
  EXPECT_FALSE(save->GetDialogOkIdList(3));
  EXPECT_TRUE(engine::Prefs::HasKey("dialog_ok_id_list_Key3"));
  save->SaveDialogOkIdList(3, true);
  EXPECT_TRUE(save->GetDialogOkIdList(3));

  SaveData::SetAccountDeleteStatus(1);
  // Dropping the values in memory forces the next read to come from disk, so the setter has to
  // write through by itself.
  engine::Prefs::Reset();  // what reached the disk
  EXPECT_EQ(SaveData::AccountDeleteStatus(), 1);
}

TEST_F(PlayerDataTest, AddingLivesSavesAtOnce) {
  Start();
  // The function is static and works on the current record: the default 5 plus 2 gives 7. The row
  // is read from the file with no Save call in between.
  SaveData::AddChancePoint(2);
  EXPECT_EQ(save->data.chancePoint, 7);
  EXPECT_EQ(Count(SaveFile(), "SELECT Data AS id FROM Tbl_Data_Int WHERE Id = 2"), 7);
}

}  // namespace
