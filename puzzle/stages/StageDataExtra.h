#pragma once
// The stage asset "StageDataExtra": the normal and the difficult stage tables, each a flat text
// array of 17 texts per stage. The count fields travel with the asset but stages are counted from
// the arrays. Loaded on first use and held for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/json/Record.h"

class StageDataExtra : public engine::Asset {
 public:
  StageDataExtra() : engine::Asset("StageDataExtra") {}

  int32_t stageCount = 0;
  std::vector<std::string> stage;
  int32_t difficultStageCount = 0;
  std::vector<std::string> difficultStage;

  // Where the asset lives under the shipped data folder (a registered asset of this path wins).
  static constexpr const char* kAssetPath = "stages/StageDataExtra";

  static inline std::shared_ptr<StageDataExtra> instance;

  // The held asset, loading it when none is held; logs an error when it is missing or one of its
  // tables is empty. Null while no asset could be loaded.
  static StageDataExtra* Instance();
  // The two tables; both empty while no asset is held or while one of the held asset's tables is
  // empty. Only a missing asset is looked for again at the next use.
  static const std::vector<std::string>& Stage();
  static const std::vector<std::string>& DifficultStage();

  static void ResetStatics() { instance.reset(); }
};

HAMSTER_RECORD(StageDataExtra, stageCount, stage, difficultStageCount, difficultStage)
