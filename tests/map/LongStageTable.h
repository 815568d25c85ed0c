#pragma once
// The map's tests and benchmark need more stages than the shipped table holds: the shipped
// normal records repeated up to `stages` stages become the held stage asset.

#include <memory>
#include <string>
#include <vector>

#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageDataExtra.h"

namespace maptest {

inline void UseLongStageTable(int32_t stages) {
  StageDataExtra* shipped = StageDataExtra::Instance();
  if (shipped == nullptr || shipped->stage.empty()) return;
  auto table = std::make_shared<StageDataExtra>(*shipped);
  const std::vector<std::string> records = shipped->stage;
  while (StageData::StageCount(table->stage) < stages)
    table->stage.insert(table->stage.end(), records.begin(), records.end());
  table->stage.resize(static_cast<size_t>(stages) * StageData::kRecordLength);
  table->stageCount = stages;
  StageDataExtra::instance = table;
}

}  // namespace maptest
