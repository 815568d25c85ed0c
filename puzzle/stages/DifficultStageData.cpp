/*
 * Reads the difficult world's table through StageData's shared helpers, so counting and lookup
 * follow the same rules there.
 */
#include "puzzle/stages/DifficultStageData.h"

#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageDataExtra.h"

const std::vector<std::string>& DifficultStageData::data() { return StageDataExtra::DifficultStage(); }

int32_t DifficultStageData::stageTotal() { return StageData::StageCount(data()); }

// A missing entry and a stored empty text look the same to the caller.
std::string DifficultStageData::Get(int32_t index, int32_t field) {
  return StageData::Field(data(), index, field).value_or("");
}
