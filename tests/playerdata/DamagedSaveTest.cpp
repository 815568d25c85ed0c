// A save database damaged in one place: what the player keeps across restarts.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sql/Connection.h"
#include "playerdata/ServerItemStrings.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using Category = ORMAccess::CategoryType;

class DamagedSave : public playerdatatest::PlayerDataTest {
 protected:
  // Runs statements on the save file from outside the game, as a damaged disk or tool would.
  void Damage(const std::string& script) { playerdatatest::RunScript(SaveFile(), script); }

  int64_t Count(const std::string& sql) {
    engine::sql::Connection db;
    EXPECT_TRUE(db.Open(SaveFile()));
    return db.QueryFirst<Tbl_Utility>(sql).value.id;
  }

  void ExpectIntact() {
    engine::sql::Connection db;
    ASSERT_TRUE(db.Open(SaveFile()));
    EXPECT_TRUE(db.IntegrityCheck().ok);
  }

  // The player's currencies, saved before the damage.
  void SaveCurrencies() {
    save->data.coinNum = 1234;
    save->data.diamondPoint = 77;
    ASSERT_TRUE(save->Save());
  }
  void ExpectCurrencies() {
    EXPECT_EQ(save->data.coinNum, 1234);
    EXPECT_EQ(save->data.diamondPoint, 77);
  }
};

TEST_F(DamagedSave, AnInventoryRowThatDoesNotReadIsSkippedAndNeverReplacedByASecondDefault) {
  Start();
  SaveCurrencies();
  const int32_t ground = static_cast<int32_t>(Category::Ground);
  ASSERT_EQ(Count("SELECT count(*) AS id FROM Tbl_User_Item WHERE category_id = 5"), 1);  // the default piece
  ASSERT_EQ(access->InsertDataItem(ground, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1), 2);
  Damage("UPDATE Tbl_User_Item SET state02 = 'garbled' WHERE category_id = 5 AND item_id = 1;");

  Restart();
  Restart();
  EXPECT_EQ(Count("SELECT count(*) AS id FROM Tbl_User_Item WHERE category_id = 5"), 2);
  const auto pieces = access->ReadDataItemList(ground);
  ASSERT_TRUE(pieces.ok);
  EXPECT_EQ(pieces.skipped, 1u);
  ASSERT_EQ(pieces.rows.size(), 1u);  // the rest of the category still reads
  EXPECT_EQ(pieces.rows.front().item_id, 2);
  EXPECT_FALSE(pieces.Whole());
  EXPECT_GE(log.Count(engine::LogType::Warning, "1 row that do not read left out"), 1);
  ExpectCurrencies();
  ExpectIntact();
}

TEST_F(DamagedSave, ACopyNumberThatDoesNotReadHandsOutNoNewCopy) {
  struct Case {
    const char* column;
    int32_t kind;
    int32_t identityNo;  // what the next copy gets; -1: none is handed out
  };
  const Case cases[] = {{"state01", 2, 2}, {"state03", 4, -1}};
  Start();
  const int32_t cat = static_cast<int32_t>(Category::Cat);
  for (const Case& c : cases) {
    ASSERT_EQ(access->InsertDataItem(cat, c.kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1), c.kind);
    ASSERT_EQ(access->InsertDataItem(cat, c.kind, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, -1), c.kind);
    Damage(std::string("UPDATE Tbl_User_Item SET ") + c.column +
           " = 'x' WHERE category_id = 1 AND item_id = " + std::to_string(c.kind) + " AND state03 = 1;");
  }
  Restart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(ServerItemStrings::GetIdentityNo(Category::Cat, c.kind), c.identityNo);
    ServerItemStrings::GetCatGift(Category::Cat, c.kind, 0);
    EXPECT_EQ(
        Count("SELECT count(*) AS id FROM Tbl_User_Item WHERE category_id = 1 AND item_id = " + std::to_string(c.kind)),
        c.identityNo < 0 ? 2 : 3);
  }
  ExpectIntact();
}

TEST_F(DamagedSave, AValueRowThatDoesNotReadKeepsItsDefaultAndTheRestOfTheRecordLoadsAndSaves) {
  Start();
  SaveCurrencies();
  save->data.chancePoint = 9;
  ASSERT_TRUE(save->Save());
  // Row 0 of the numbers and row 1 (the name) of the texts: a text where a number belongs and a blob.
  Damage("UPDATE Tbl_Data_Int SET Data = 'nine' WHERE Id = 2; UPDATE Tbl_Data_Str SET Data = x'00ff' WHERE Id = 1;");

  Restart();
  ExpectCurrencies();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "left out"), 2);
  // The play goes on and is kept: the damaged rows are written over with the values of this run.
  save->data.coinNum += 10;
  ASSERT_TRUE(save->Save());
  log.Clear();
  Restart();
  EXPECT_EQ(save->data.coinNum, 1244);
  EXPECT_EQ(save->data.diamondPoint, 77);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "left out"), 0);
  ExpectIntact();
}

TEST_F(DamagedSave, ARecordThatCannotBeLoadedIsNeverSavedOver) {
  Start();
  SaveCurrencies();
  // The table goes while the game runs (a file damaged on open is repaired before any load).
  Damage("ALTER TABLE Tbl_Data_Int RENAME TO Tbl_Data_Int_Moved;");
  save->data = SaveData::Data{};
  EXPECT_FALSE(save->Load());
  EXPECT_EQ(log.Count(engine::LogType::Error, "nothing is saved over it"), 1);
  EXPECT_EQ(save->data.coinNum, 0);  // a blank record in memory…
  // …that no save may mix into the stored one, even once the table reads again.
  Damage("ALTER TABLE Tbl_Data_Int_Moved RENAME TO Tbl_Data_Int;");
  save->data.coinNum = 5;
  EXPECT_FALSE(save->Save());
  EXPECT_FALSE(save->Save());
  EXPECT_EQ(log.Count(engine::LogType::Error, "nothing is saved over it"), 1);  // said once
  Restart();
  ExpectCurrencies();
  ExpectIntact();
}

TEST_F(DamagedSave, ASaveDatabaseLockedByAnotherProgramIsNeitherRepairedNorMovedAside) {
  Start();
  SaveCurrencies();
  engine::sql::Connection holder;
  Options options;
  options.sceneStart = [&] {
    ASSERT_TRUE(holder.Open(SaveFile()));
    ASSERT_TRUE(holder
                    .ExecuteScript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                   "UPDATE Tbl_Data_Int SET Data = Data WHERE Id = 0;")
                    .ok);
  };
  Restart(options);
  EXPECT_EQ(log.Count(engine::LogType::Error, "it is kept as"), 0);
  for (const auto& entry : std::filesystem::directory_iterator(DatabaseFolder()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("save.bytes.damaged-"));
  holder.Rollback();
  holder.Close();
  Restart();
  ExpectCurrencies();
}

TEST_F(DamagedSave, WritesThatFailReportIt) {
  Start();
  Damage(
      "CREATE TRIGGER refuse_item BEFORE INSERT ON Tbl_User_Item BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
      "CREATE TRIGGER refuse_stage BEFORE INSERT ON Tbl_Stage BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  EXPECT_EQ(access->InsertDataItem(static_cast<int32_t>(Category::Toy), 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1), -1);
  EXPECT_EQ(access->UpdateStageCreate(4, 3), 0);
  EXPECT_FALSE(access->UpdateStage(0, 4, 3));
}

TEST_F(DamagedSave, AStageRowThatDoesNotReadIsUpdatedNotInsertedAgain) {
  Start();
  ASSERT_EQ(access->UpdateStageCreate(8, 1), 1);
  Damage("UPDATE Tbl_Stage SET Stage_Data = 'x' WHERE Game_Mode = 100 AND Stage_Id = 8;");
  EXPECT_EQ(access->UpdateStageCreate(8, 3), 0);
  EXPECT_EQ(access->LoadStageCreate(8).value_or(Tbl_Stage{}).Stage_Data, 3);
  EXPECT_EQ(Count("SELECT count(*) AS id FROM Tbl_Stage WHERE Game_Mode = 100"), 1);
}

TEST_F(DamagedSave, ACollectionTextThatDoesNotReadLeavesTheListAndTheStoredText) {
  Start();
  ASSERT_FALSE(save->collectionNumList.empty());
  save->collectionNumList[0] = 3;
  ASSERT_TRUE(save->Save());
  const std::string kept = save->data.collectionNum;

  save->data.collectionNum = "1__2";
  save->LoadCollectionNumList();
  EXPECT_EQ(save->collectionNumList[0], 3);  // rewards counted this run stay counted
  EXPECT_EQ(log.Count(engine::LogType::Warning, "collection text"), 1);

  Damage("UPDATE Tbl_Data_Str SET Data = '3_x_1' WHERE Id = 8;");
  Restart();
  ASSERT_TRUE(save->Save());
  engine::sql::Connection db;
  ASSERT_TRUE(db.Open(SaveFile()));
  EXPECT_EQ(db.QueryFirst<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str WHERE Id = 8").value.Data, "3_x_1");
  EXPECT_NE(kept, "3_x_1");
}

}  // namespace
