#pragma once
// What each weekday world (Saturday and Sunday, Monday to Friday) keeps: its current stage and
// map page and its table. The tables hold no stages in this game, so the weekday modes work like
// every other world's on an empty table. One class per world derives from it
// (SundayEventStageData … FridayEventStageData).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "puzzle/stages/StageData.h"

enum class WeekdayWorld { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday };

template <WeekdayWorld Day>
class WeekdayEventStageData : public engine::Component {
 public:
  static inline int32_t worldNumber = -1;
  static inline int32_t stageNumber = -1;
  static inline std::vector<std::string> data;

  static int32_t stageTotal() { return StageData::StageCount(data); }
  static std::string Get(int32_t index, int32_t field) { return StageData::Field(data, index, field).value_or(""); }

  static void ResetStatics() {
    worldNumber = -1;
    stageNumber = -1;
    data.clear();
  }
};
