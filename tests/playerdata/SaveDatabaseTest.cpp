/*
 * Drives the ORMAccess component against a save database: the tests write stage, item, text and
 * score rows through it and read them back through the same object. The SaveDatabase fixture
 * starts the world with the save record switched off, so the rows under test come from the calls
 * made in the test. The last two tests use the base fixture directly because they need other
 * options, one with no save database and one with the default start. The shared log is part of the
 * result in some tests, since refused writes show up there as warnings rather than as return
 * values.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/sql/Connection.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using playerdatatest::PlayerDataTest;
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// GetDataItemList takes the category either as the enum or as a plain integer, and the item writes
// below pass it as an integer, so both categories are kept here in integer form.
constexpr int32_t kSavedCat = static_cast<int32_t>(Category::Cat);
constexpr int32_t kBed = static_cast<int32_t>(Category::Bed);

class SaveDatabase : public PlayerDataTest {
 protected:
  void SetUp() override {
    Options options;
    options.saveRecord = false;
    Start(options);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use access without
    // checking it again.
    ASSERT_TRUE(access && access->Manager());
  }
  // A copy with every state 0 but the copy number.
  void Insert(int32_t category, int32_t item, int32_t copy, int32_t useFlag, int32_t state04 = 0) {
    // The copy number is the third of the ten state values, state03. GetDataItemOne looks a copy
    // up by it, and UpdateIdentityNo rewrites it.
    access->InsertDataItem(category, item, 0, 0, copy, state04, 0, 0, 0, 0, 0, 0, useFlag);
  }
};

TEST_F(SaveDatabase, AStageResultIsOneRowThatTheNextResultReplaces) {
  EXPECT_TRUE(access->UpdateStage(0, 4, 2));
  EXPECT_TRUE(access->UpdateStage(0, 4, 3));
  const auto rows = access->GetStageList(0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Stage_Data, 3);
  EXPECT_EQ(access->GetStage(0, 4).Stage_Data, 3);
  EXPECT_EQ(access->GetStage(0, 5).Stage_Id, 0);  // no row: an all-zero record

  // The result tells a first finish (1) from a repeat (0). The repeat still stores its value, so
  // the data read below is 2. Shared stages are listed under type 100.
  EXPECT_EQ(access->UpdateStageCreate(777, 1), 1);  // the first finish of a shared stage
  EXPECT_EQ(access->UpdateStageCreate(777, 2), 0);
  ASSERT_TRUE(access->LoadStageCreate(777));
  EXPECT_EQ(access->LoadStageCreate(777)->Stage_Data, 2);
  EXPECT_EQ(access->GetStageList(100).size(), 1u);

  access->DeleteStageType(100);
  EXPECT_TRUE(access->GetStageList(100).empty());
  EXPECT_EQ(access->GetStageList(0).size(), 1u);
  access->DeleteStage();
  EXPECT_TRUE(access->GetStageList(0).empty());
}

TEST_F(SaveDatabase, NewHamstersOfTheLargeKindsAreStoredAtTheirSize) {
  struct Case {
    int32_t kind, state04, stored;
  };
  // The stored size depends on the kind and on the size passed in: 100 becomes 130 for kind 7, 115
  // for kind 10 and 0 for kind 5, while 60 is kept for kinds 5 and 7.
  const Case cases[] = {{7, 100, 130}, {3, 0, 115}, {10, 100, 115}, {5, 100, 0}, {5, 60, 60}, {7, 60, 60}};
  for (const Case& c : cases) {
    EXPECT_EQ(access->InsertDataItem(kSavedCat, c.kind, 0, 0, 1, c.state04, 0, 0, 0, 0, 0, 0, -2), c.kind);
    EXPECT_EQ(access->GetDataItemOne(kSavedCat, c.kind, 1)->state04, c.stored) << "kind " << c.kind;
    // Kinds 5 and 7 come twice with the same copy number, so the table is emptied to keep an
    // earlier row from answering a later lookup.
    access->DeleteUserItem();
  }
  // Furniture keeps what it is given.
  Insert(kBed, 3, 0, -1, 100);
  EXPECT_EQ(access->GetDataItemOne(kBed, 3, 0)->state04, 100);
}

TEST_F(SaveDatabase, CountersAddToOneCopyAndOnlyRealStateColumnsAreAddressed) {
  Insert(kSavedCat, 4, 1, -1);
  Insert(kSavedCat, 4, 2, -1);
  // AddDataState returns the new total, here 1 and then 2, and -1 when no row matches.
  EXPECT_EQ(access->AddDataState(kSavedCat, 4, 2, 1, 1), 1);
  EXPECT_EQ(access->AddDataState(kSavedCat, 4, 2, 1, 1), 2);
  EXPECT_EQ(access->GetDataItemOne(kSavedCat, 4, 1)->state01, 0);
  EXPECT_EQ(access->AddDataState(kSavedCat, 4, 9, 1, 1), -1);  // a missing copy

  access->UpdateDataState(kSavedCat, 4, 2, 8, -300);
  EXPECT_EQ(access->GetDataItemOne(kSavedCat, 4, 2)->state08, -300);
  // In the six-argument form the fourth value is a condition on state04. The row holds 0 there, so
  // 5 changes nothing and the same call with 0 writes 77.
  access->UpdateDataState(kSavedCat, 4, 2, 5, 8, 77);  // state04 must match
  EXPECT_EQ(access->GetDataItemOne(kSavedCat, 4, 2)->state08, -300);
  access->UpdateDataState(kSavedCat, 4, 2, 0, 8, 77);
  EXPECT_EQ(access->GetDataItemOne(kSavedCat, 4, 2)->state08, 77);

  // Column 10 is refused even though the record has a state10 field. Four columns with two calls
  // apiece give the eight warnings counted below.
  for (int32_t column : {0, 10, -1, 100}) {
    EXPECT_EQ(access->AddDataState(kSavedCat, 4, 2, column, 1), -1) << column;
    access->UpdateDataState(kSavedCat, 4, 2, column, 5);
  }
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no state column"), 8);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);  // nothing reached SQLite
}

TEST_F(SaveDatabase, TextsWithQuotesAndSeparatorsAreStoredAsGiven) {
  Insert(kSavedCat, 1, 0, -1);
  // The text holds both kinds of quote, a semicolon and a comment marker, so it would break a
  // statement it was pasted into and has to travel as a value.
  const std::string name = "O'Brien \"chip\"; DROP TABLE Tbl_User_Item; --";
  access->UpdateName(kSavedCat, 1, 0, name);
  ASSERT_TRUE(access->GetDataItemOne(kSavedCat, 1, 0));
  EXPECT_EQ(access->GetDataItemOne(kSavedCat, 1, 0)->name, name);
  EXPECT_TRUE(access->InsertDataStr2(3, name));
  EXPECT_EQ(access->GetDataStr(3).Data, name);
}

TEST_F(SaveDatabase, ItemWritesReachOneCopyOrEveryCopyAsTheirFormSays) {
  Insert(kBed, 2, 0, -1);
  Insert(kBed, 2, 1, -1);
  access->UpdateDataItem(kBed, 2, 1, 0, static_cast<int32_t>(ORMAccess::State05Type::Use));
  EXPECT_EQ(access->GetDataItemOne(kBed, 2, 1)->use_flag, 0);
  EXPECT_EQ(access->GetDataItemOne(kBed, 2, 0)->use_flag, -1);

  // Rounding down would store -13 for the negative coordinate, and rounding to nearest would store
  // 41 for the other one.
  access->UpdatePosition(kBed, 2, 0, -12.9f, 40.7f, 1);
  EXPECT_EQ(access->GetDataItemOne(kBed, 2, 0)->state01, -12);  // toward zero
  EXPECT_EQ(access->GetDataItemOne(kBed, 2, 0)->state02, 40);

  // Every copy, whatever its copy number.
  access->UpdateDataItem(kBed, 2, UseFlag::Get, 5);
  for (const auto& row : access->GetDataItemList(Category::Bed, 2)) EXPECT_EQ(row.state01, 5);
  access->UpdateIdentityNo(kBed, 2, 9);
  for (const auto& row : access->GetDataItemList(Category::Bed, 2)) EXPECT_EQ(row.state03, 9);
  // Both copies now carry number 9, so this lookup returns one of two rows, and the order written
  // from it must still reach both.
  auto row = access->GetDataItemOne(kBed, 2, 9);
  row->use_flag = 3;
  row->state10 = 10;
  access->UpdateDataItemOrder(row);
  for (const auto& r : access->GetDataItemList(Category::Bed, 2)) EXPECT_EQ(r.state10, 10);
  access->UpdateDataItemOrder(std::nullopt);  // nothing for a missing record
}

TEST_F(SaveDatabase, ListReadsFilterAndOrderAsTheirStatementsSay) {
  Insert(15, 3, 0, -1);  // worn head item
  Insert(17, 1, 0, -1);  // worn face item
  Insert(16, 2, 0, 1);   // owned clothes, not worn
  Insert(16, 4, 0, -1);  // worn clothes
  Insert(kSavedCat, 1, 0, -1);
  // The rows went in as 15, 17, 16, so the expected order comes from the category. Flag 1 keeps
  // item 2 out, and the worn hamster is left out by its category.
  const auto worn = access->GetEquipAccesoryList();
  ASSERT_EQ(worn.size(), 3u);
  EXPECT_EQ(worn[0].category_id, 15);
  EXPECT_EQ(worn[1].category_id, 16);
  EXPECT_EQ(worn[2].category_id, 17);

  Insert(kBed, 9, 0, -1);
  Insert(kBed, 5, 0, -1);
  Insert(kBed, 7, 0, 0);
  const auto beds = access->GetDataItemList(kBed);
  ASSERT_EQ(beds.size(), 3u);
  EXPECT_EQ(beds[0].item_id, 5);
  EXPECT_EQ(beds[2].item_id, 9);
  EXPECT_EQ(access->GetDataItemList(kBed, UseFlag::Get).size(), 2u);
  // Items 5 and 9 both match, and the lower id is returned although 9 was inserted first.
  EXPECT_EQ(access->GetDataItemOneId(kBed, UseFlag::Get), 5);
  EXPECT_EQ(access->GetDataItemOneId(kBed, UseFlag::Sell), -1);
  // Item 7 is the one bed with flag 0, so the random pick has a single possible result.
  EXPECT_EQ(access->GetDataItemRandomOneId(kBed, UseFlag::Cage1), 7);
  EXPECT_EQ(access->GetDataItemRandomOneId(kBed, UseFlag::Sell), -1);
}

TEST_F(SaveDatabase, ScoresAreListedHighestFirst) {
  clock->SetLocal(engine::DateTime::FromCivil(2026, 7, 8, 9, 10, 11));
  access->UpdateDataScore(10);
  // Both results get the same clock time, so the time cannot be what puts 30 first. A second call
  // adds a row and leaves the first one in place.
  access->UpdateDataScore(30);
  const auto scores = access->GetDataScore();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].Score, 30);
  EXPECT_EQ(scores[0].InsertTime, "2026-07-08 09:10:11");
}

TEST_F(PlayerDataTest, WithoutADatabaseEveryReadIsEmptyAndEveryWriteDoesNothing) {
  Options options;
  options.saveDatabase = false;
  options.saveRecord = false;
  Start(options);
  EXPECT_TRUE(access->GetStageList(0).empty());
  EXPECT_TRUE(access->GetDataInt().empty());
  EXPECT_TRUE(access->GetDataItemList(1).empty());
  EXPECT_FALSE(access->GetDataItemOne(1, 1, 0));
  EXPECT_FALSE(access->LoadStageCreate(1));
  EXPECT_EQ(access->GetDataItemOneId(1, UseFlag::Get), -1);
  EXPECT_EQ(access->GetDataItemRandomOneId(1, UseFlag::Get), -1);
  EXPECT_EQ(access->InsertDataItem(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1), -1);
  EXPECT_EQ(access->AddDataState(1, 1, 0, 1, 1), -1);
  // Zero is also the answer for a repeated finish, so a caller cannot tell the two cases apart by
  // this result.
  EXPECT_EQ(access->UpdateStageCreate(1, 1), 0);
  EXPECT_FALSE(access->UpdateStage(0, 1, 1));
  EXPECT_EQ(access->GetStage(0, 1).Stage_Data, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(PlayerDataTest, ALaterHolderOfTheSameClassRemovesItsOwnObject) {
  Start();
  engine::Ref<ORMAccess> first = access;
  auto* second = engine::GameObject::Create("ORMAccess 2")->AddComponent<ORMAccess>();
  // The raw pointer dangles once the component is destroyed, so the check after Step goes through
  // a reference that turns false.
  engine::Ref<ORMAccess> copy = second;
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(copy);

  // The first holders, their databases and the save record outlive the next scene.
  engine::SceneManager::Register("Cage", [] { engine::GameObject::Create("CageManager"); });
  engine::SceneManager::LoadScene("Cage");
  Step();
  EXPECT_TRUE(first);
  ASSERT_TRUE(first->Manager());
  EXPECT_EQ(SaveData::instance.get(), save);
  EXPECT_TRUE(save->Save());
}

}  // namespace
