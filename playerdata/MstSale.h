#pragma once
// One sale campaign as the server sends it ("/user/loadMstSale2"), also kept for the run in the
// save component's cached list. Date-times are texts "yyyy-MM-dd HH:mm:ss".

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

struct Mst_Sale {
  int32_t id = 0;
  int32_t active_flag = 0;
  int32_t scene = 0;  // 1 only in "Cage", 2 only in "StageSelect000", else both
  int32_t sales_img = 0;
  std::string product_id;  // empty: paid with diamonds
  std::string item_info;   // "category_itemNo_itemNum" entries joined by ","
  int32_t before = 0;
  int32_t after = 0;
  int32_t conditions_1 = 0;
  int32_t conditions_2 = 0;
  int32_t conditions_3 = 0;
  int32_t conditions_1_num = 0;
  int32_t conditions_2_num = 0;
  int32_t conditions_3_num = 0;
  int32_t loop = 0;
  int32_t forcing = 0;
  int32_t need_ver = 0;
  int32_t sale_time = 0;
  std::string title_jp;
  std::string title_en;
  std::string start_time;
  std::string end_time;
};

HAMSTER_RECORD(Mst_Sale, id, active_flag, scene, sales_img, product_id, item_info, before, after, conditions_1,
               conditions_2, conditions_3, conditions_1_num, conditions_2_num, conditions_3_num, loop, forcing,
               need_ver, sale_time, title_jp, title_en, start_time, end_time)
