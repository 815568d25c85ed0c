#pragma once
// Row records of the master database (the game's fixed tables), one field per column in the
// tables' column order, filled by column name.

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

// One hamster kind.
struct Mst_Cat {
  int32_t id = 0;
  std::string name;
  std::string name_en;
  int32_t image_id = 0;
  int32_t pattern_id = 0;
  int32_t need_stroke = 0;
  int32_t need_eat = 0;
  int32_t skill_id = 0;
  int32_t skill_score_id = 0;
  int32_t skill_value = 0;
  int32_t stage_no = 0;
  int32_t condition_patterns1 = 0;
  int32_t condition_patterns1_value = 0;
  int32_t condition_patterns2 = 0;
  int32_t condition_patterns2_value = 0;
  int32_t condition_patterns3 = 0;
  int32_t condition_patterns3_value = 0;
  std::string description;
};
HAMSTER_RECORD(Mst_Cat, id, name, name_en, image_id, pattern_id, need_stroke, need_eat, skill_id, skill_score_id,
               skill_value, stage_no, condition_patterns1, condition_patterns1_value, condition_patterns2,
               condition_patterns2_value, condition_patterns3, condition_patterns3_value, description)

// One player level: the star total that reaches it and its reward.
struct Mst_Level {
  int32_t id = 0;
  int32_t star = 0;
  int32_t item_type = 0;
  int32_t item_num = 0;
};
HAMSTER_RECORD(Mst_Level, id, star, item_type, item_num)

// One hamster skill.
struct Mst_Skill {
  int32_t id = 0;
  int32_t type = 0;
  int32_t change = 0;
  int32_t block = 0;
  int32_t power = 0;
  int32_t time = 0;
  std::string description;
  std::string description_en;
};
HAMSTER_RECORD(Mst_Skill, id, type, change, block, power, time, description, description_en)

// One breeding outcome table: five pairs of chance and born kind.
struct Mst_Mix {
  int32_t id = 0;
  int32_t probability1 = 0;
  int32_t probability2 = 0;
  int32_t probability3 = 0;
  int32_t probability4 = 0;
  int32_t probability5 = 0;
  int32_t born_id1 = 0;
  int32_t born_id2 = 0;
  int32_t born_id3 = 0;
  int32_t born_id4 = 0;
  int32_t born_id5 = 0;
};
HAMSTER_RECORD(Mst_Mix, id, probability1, probability2, probability3, probability4, probability5, born_id1, born_id2,
               born_id3, born_id4, born_id5)

// Coins of one stage by star count.
struct Mst_Stage_Coin {
  int32_t id = 0;
  int32_t star1 = 0;
  int32_t star2 = 0;
  int32_t star3 = 0;
};
HAMSTER_RECORD(Mst_Stage_Coin, id, star1, star2, star3)

// One training level of the cage.
struct Mst_Training {
  int32_t id = 0;
  int32_t exp = 0;
  int32_t stamina = 0;
  int32_t item_type = 0;
  int32_t item_num = 0;
};
HAMSTER_RECORD(Mst_Training, id, exp, stamina, item_type, item_num)

// One collection goal.
struct Mst_Collection {
  int32_t id = 0;
  int32_t condition = 0;
  int32_t condition_value = 0;
  std::string description;
};
HAMSTER_RECORD(Mst_Collection, id, condition, condition_value, description)

// One race opponent.
struct Mst_Race_Rival {
  int32_t id = 0;
  int32_t difficult = 0;
  int32_t cpu_level = 0;
  int32_t head_item = 0;
  int32_t clothes_item = 0;
  int32_t face_item = 0;
  int32_t speed = 0;
  int32_t gluttonous = 0;
  int32_t stamina = 0;
  int32_t guts = 0;
};
HAMSTER_RECORD(Mst_Race_Rival, id, difficult, cpu_level, head_item, clothes_item, face_item, speed, gluttonous, stamina,
               guts)

// Race values of one dress item at one level.
struct Mst_Accessory {
  int32_t type = 0;
  int32_t id = 0;
  int32_t level = 0;
  int32_t speed = 0;
  int32_t gluttonous = 0;
  int32_t stamina = 0;
  int32_t guts = 0;
};
HAMSTER_RECORD(Mst_Accessory, type, id, level, speed, gluttonous, stamina, guts)
