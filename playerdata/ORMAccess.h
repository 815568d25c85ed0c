#pragma once
// Access to the save database: stage results, the numbered values of the save record, the local
// score list and the inventory of owned copies (Tbl_User_Item). The only component that issues
// SQL against the save database. With no SQL manager set, or one without an open database, reads
// give the result for "no row" and writes do nothing. SQL errors are logged by the connection.
// A row that does not read (text in an integer column) is left out of a list with one warning and
// the rest is read. The plain readers give what was read; the Read… forms also say whether the
// read ran and was whole, so that a caller that creates or grants on "no row" can hold back on a
// failure. Writes report failures as false (or -1).
//
// Inventory conventions: a copy is (category_id, item_id, state03 = copy number). use_flag: 0 and
// above placed (hamsters: the cage number), -1 owned, -2 not yet reported to the server, -3
// breeding, -4 breeding finished, -5 sold; dress rows 1 owned / -1 worn; sale rows -1 never bought
// or the number of purchases.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "playerdata/KeepAlive.h"
#include "playerdata/SQLManager.h"
#include "playerdata/SaveRows.h"

class ORMAccess : public engine::Component, public KeepAlive<ORMAccess> {
 public:
  enum class CategoryType : int32_t {
    Cat = 1,
    Bed = 2,
    Bowl = 3,
    Pool = 4,
    Ground = 5,
    Toy = 6,
    Food = 7,
    BackGround = 8,
    Fence = 9,
    Hurdle = 10,
    Decoration = 11,
    Wheel = 12,
    Slide = 13,
    Swing = 14,
    Head = 15,
    Clothes = 16,
    Face = 17,
    Sale = 18,
    Max = 19
  };
  enum class UseFlagType : int32_t { Sell = -5, CouplingEnd = -4, Coupling = -3, Waiting = -2, Get = -1, Cage1 = 0 };
  // The number N of column "state0" + N.
  enum class StateType : int32_t {
    Stroke = 1,
    Eat = 2,
    IdentityNo = 3,
    Scale = 4,
    CoupleTime = 5,
    SkillTime = 6,
    SkillUnlock = 7,
    FeelingTime = 8
  };
  enum class State05Type : int32_t { NotUse = 0, Use = 1, LastUse = 2 };

  // Scene setting: the save database's SQL manager (may be missing).
  engine::Ref<SQLManager> dbManager;

  void Awake() override { KeepAliveOnWake(*this); }

  // A manager with an open database; null otherwise.
  SQLManager* Manager() const;

  // ---- stage results
  Tbl_Stage GetStage(int32_t gamemode, int32_t stageid);
  std::vector<Tbl_Stage> GetStageList(int32_t gamemode);
  bool UpdateStage(int32_t gamemode, int32_t stage, int32_t stagestatus);
  void DeleteStage();
  void DeleteStageType(int32_t gamemode);
  // 1 when a row was inserted (the first finish of that shared stage), else 0.
  int32_t UpdateStageCreate(int32_t stage, int32_t stagestatus);
  std::optional<Tbl_Stage> LoadStageCreate(int32_t stage);
  engine::sql::QueryResult<Tbl_Stage> ReadStage(int32_t gamemode, int32_t stageid);

  // ---- save-record values
  // The two value tables with the read's success, for the record's load and save.
  engine::sql::QueryResult<Tbl_Data_Int> QueryDataInt();
  engine::sql::QueryResult<Tbl_Data_Str> QueryDataStr();
  // The ids of the stored rows only (Data left at its default): ids always read.
  engine::sql::QueryResult<Tbl_Data_Int> QueryDataIntIds();
  engine::sql::QueryResult<Tbl_Data_Str> QueryDataStrIds();
  std::vector<Tbl_Data_Int> GetDataInt();
  Tbl_Data_Int GetDataInt(int32_t id);
  bool UpdateDataInt2(int32_t id, int32_t data);
  bool InsertDataInt2(int32_t id, int32_t data);
  std::vector<Tbl_Data_Str> GetDataStr();
  Tbl_Data_Str GetDataStr(int32_t id);
  bool UpdateDataStr2(int32_t id, const std::optional<std::string>& data);
  bool InsertDataStr2(int32_t id, const std::optional<std::string>& data);

  // ---- local scores
  std::vector<Tbl_Score> GetDataScore();
  void UpdateDataScore(int32_t score);

  // ---- inventory writes
  // Inserts a copy; for a hamster with state04 0 or 100 the size becomes the kind's new-hamster
  // size. Returns itemNo, or -1 without a database or when the insert failed.
  int32_t InsertDataItem(int32_t categoryType, int32_t itemNo, int32_t state01, int32_t state02, int32_t identityNo,
                         int32_t state04, int32_t state05, int32_t state06, int32_t state07, int32_t state08,
                         int32_t state09, int32_t state10, int32_t useFlagType);
  void UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType, int32_t x,
                      int32_t y, int32_t r, int32_t maxTime, int32_t restTime, int32_t state09, int32_t state10);
  void UpdateDataItemOrder(const std::optional<Tbl_User_Item>& item);
  void UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType);
  void UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType,
                      int32_t state05Type);
  void UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType, int32_t x,
                      int32_t y, int32_t f);
  // Every copy of the item: use_flag and state01 (the dress count).
  void UpdateDataItem(int32_t categoryType, int32_t catNo, UseFlagType useFlagType, int32_t itemNum);
  // Adds value to column "state0" + stateNo of one copy; the column's new value, or -1.
  int32_t AddDataState(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t stateNo, int32_t value);
  void UpdateIdentityNo(int32_t categoryType, int32_t itemNo, int32_t identityNo);
  void UpdateDataState(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t stateNo, int32_t value);
  void UpdateDataState(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t state04, int32_t stateNo,
                       int32_t value);
  void UpdateName(int32_t categoryType, int32_t itemNo, int32_t identityNo, const std::string& name);
  void UpdatePosition(int32_t categoryType, int32_t itemNo, int32_t identityNo, float pos_x, float pos_y,
                      int32_t state05Type);
  void UpdateRestTime(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t restTime, int32_t useFlagType);
  void UpdateSkillRestTime(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t restTime);
  void UnlockSkill(int32_t categoryType, int32_t itemNo, int32_t identityNo);
  void DeleteUserItem();

  // ---- inventory reads
  std::vector<Tbl_User_Item> GetDataItemList(int32_t categoryID);
  // The copies of a category with one use_flag.
  std::vector<Tbl_User_Item> GetDataItemList(int32_t categoryID, UseFlagType useFlagType);
  // Every copy of one item.
  std::vector<Tbl_User_Item> GetDataItemList(CategoryType categoryType, int32_t catNo);
  std::optional<Tbl_User_Item> GetDataItemOne(int32_t categoryType, int32_t catNo, int32_t identityNo);
  std::optional<Tbl_User_Item> GetDataItemOne(int32_t categoryID, UseFlagType useFlagType);
  int32_t GetDataItemOneId(int32_t categoryID, UseFlagType useFlagType);
  int32_t GetDataItemRandomOneId(int32_t categoryID, UseFlagType useFlagType);
  std::vector<Tbl_User_Item> GetEquipAccesoryList();
  // The same reads with their success and the count of rows that did not read.
  engine::sql::QueryResult<Tbl_User_Item> ReadDataItemList(int32_t categoryID);
  engine::sql::QueryResult<Tbl_User_Item> ReadDataItemList(CategoryType categoryType, int32_t catNo);
  engine::sql::QueryResult<Tbl_User_Item> ReadDataItemOne(int32_t categoryType, int32_t catNo, int32_t identityNo);
  // The copy numbers (state03) of every copy of one item, for handing out the next one.
  engine::sql::QueryResult<Tbl_Utility> ReadIdentityNos(int32_t categoryType, int32_t catNo);

  // The size a newly gained hamster of a kind is stored with: 115 for kinds 3 and 10, 130 for
  // kind 7, 0 (normal size) for every other kind.
  static int32_t NewHamsterScale(int32_t itemNo);

 private:
  template <class T, class... P>
  engine::sql::QueryResult<T> Read(std::string_view sql, const P&... params);
  template <class T, class... P>
  std::vector<T> List(std::string_view sql, const P&... params);
  template <class... P>
  bool Run(std::string_view sql, const P&... params);
};
