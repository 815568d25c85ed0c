#pragma once
// Row records of the save database, one field per column, filled by column name.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"

// The stored result of one stage: the world mode (or 100 for stages made by other players), the
// stage number and its stars.
struct Tbl_Stage {
  int32_t Game_Mode = 0;
  int32_t Stage_Id = 0;
  int32_t Stage_Data = 0;
};
HAMSTER_RECORD(Tbl_Stage, Game_Mode, Stage_Id, Stage_Data)

// One numbered integer value of the save record.
struct Tbl_Data_Int {
  int32_t Id = 0;
  int32_t Data = 0;
};
HAMSTER_RECORD(Tbl_Data_Int, Id, Data)

// One numbered text value of the save record; a text without a value is stored as NULL.
struct Tbl_Data_Str {
  int32_t Id = 0;
  std::optional<std::string> Data;
};
HAMSTER_RECORD(Tbl_Data_Str, Id, Data)

// One local score entry; InsertTime is local time "yyyy-MM-dd HH:mm:ss".
struct Tbl_Score {
  int32_t Score = 0;
  std::string Name;
  std::string CountryCode;
  std::string InsertTime;
};
HAMSTER_RECORD(Tbl_Score, Score, Name, CountryCode, InsertTime)

// One owned copy of a hamster, furniture piece, dress item or sale offer, addressed by
// (category_id, item_id, state03). See ORMAccess for the meaning of the state columns.
struct Tbl_User_Item {
  int32_t category_id = 0;
  int32_t item_id = 0;
  int32_t use_flag = 0;
  int32_t state01 = 0;
  int32_t state02 = 0;
  int32_t state03 = 0;
  int32_t state04 = 0;
  int32_t state05 = 0;
  int32_t state06 = 0;
  int32_t state07 = 0;
  int32_t state08 = 0;
  int32_t state09 = 0;
  int32_t state10 = 0;
  std::string name;
};
HAMSTER_RECORD(Tbl_User_Item, category_id, item_id, use_flag, state01, state02, state03, state04, state05, state06,
               state07, state08, state09, state10, name)

// One computed value read back under the alias "id".
struct Tbl_Utility {
  int32_t id = 0;
};
HAMSTER_RECORD(Tbl_Utility, id)

struct tbl_device_id {
  int32_t id = 0;
  std::string device_id;
};
HAMSTER_RECORD(tbl_device_id, id, device_id)
