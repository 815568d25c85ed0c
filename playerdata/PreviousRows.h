#pragma once
// Row records of the previous app version's database, read once for the migration.

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

// The previous version's player (one row).
struct tbl_user {
  int32_t _id = 0;
  std::string user_name;
  int32_t user_current_coin = 0;
  int32_t user_current_cash = 0;
  int32_t user_current_experi = 0;
  int32_t user_current_level = 0;
  int32_t user_current_param05 = 0;
  int32_t user_current_param06 = 0;
  int32_t user_current_param07 = 0;
  int32_t user_current_param08 = 0;
  int32_t user_current_param09 = 0;
  int32_t user_current_param10 = 0;
  int32_t user_current_param11 = 0;
  int32_t user_current_param12 = 0;
  int32_t user_total_play_time = 0;
};
HAMSTER_RECORD(tbl_user, _id, user_name, user_current_coin, user_current_cash, user_current_experi, user_current_level,
               user_current_param05, user_current_param06, user_current_param07, user_current_param08,
               user_current_param09, user_current_param10, user_current_param11, user_current_param12,
               user_total_play_time)

// One hamster of the previous version.
struct tbl_user_hamster {
  int32_t _id = 0;
  int32_t hamster_id = 0;
  int32_t cage_id = 0;
  std::string hamster_name;
};
HAMSTER_RECORD(tbl_user_hamster, _id, hamster_id, cage_id, hamster_name)

// One furniture piece of the previous version (table tbl_user_item).
struct tbl_user_item_old {
  int32_t _id = 0;
  int32_t item_id = 0;
  int32_t cage_id = 0;
  int32_t position_x = 0;
  int32_t position_y = 0;
  int32_t is_active = 0;
};
HAMSTER_RECORD(tbl_user_item_old, _id, item_id, cage_id, position_x, position_y, is_active)
