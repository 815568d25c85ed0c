#pragma once
// Where the player is in the puzzle half: the world the map shows and plays, the current stage and
// map page group of that world, and the per-world star lists (owned by the save record). All
// state is static and lasts for the run.
//
// The members that the save record and the stage tables use (the world, stage numbers, star
// lists, loading the stars) are defined here in the header: those libraries sit below the map and
// call them while the record loads or a stage is set up.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

class WorldManager {
 public:
  // The mode number is also the Game_Mode under which a world's results are stored in Tbl_Stage.
  enum class Mode : int32_t {
    Normal = 0, Difficult = 1, Event1 = 2, Saturday_Sunday = 3, Monday = 4, Tuesday = 5, Wednesday = 6,
    Thursday = 7, Friday = 8
  };
  static constexpr int32_t kModeCount = 9;

  static inline Mode prevWorldMode = Mode::Normal;
  static inline Mode worldMode = Mode::Normal;
  // Developer devices: a setting of whole device ids, compared with Global::deviceId (this build
  // ships none).
  static inline std::vector<std::string> debugDeviceIdList;
  static inline bool DebugUser = false;

  // The star list of a world (entry i: the best stars of stage i + 1), or null for an unknown
  // mode or while there is no save record.
  static std::vector<int32_t>* StageStarsOf(int32_t mode) {
    SaveData* save = SaveData::instance.get();
    if (save == nullptr) return nullptr;
    SaveData::StageStarsData& stars = save->stageStarsData;
    switch (mode) {
      case 0: return &save->data.stageStars;
      case 1: return &stars.difficult;
      case 2: return &stars.eventStage1;
      case 3: return &stars.saturday_sunday;
      case 4: return &stars.monday;
      case 5: return &stars.tuesday;
      case 6: return &stars.wednesday;
      case 7: return &stars.thursday;
      case 8: return &stars.friday;
      default: return nullptr;
    }
  }

  // The sum of a world's stars; -1 for an unknown mode (0 without a save record).
  static int32_t getStageStarsNum(int32_t mode) {
    if (mode < 0 || mode >= kModeCount) return -1;
    const std::vector<int32_t>* stars = StageStarsOf(mode);
    if (stars == nullptr) return 0;
    int32_t sum = 0;
    for (int32_t star : *stars) sum += star;
    return sum;
  }
  static int32_t getStageStarsNum() { return getStageStarsNum(static_cast<int32_t>(worldMode)); }
  // The normal world's star total: the input of the player level.
  static int32_t getStageStarsNumAll() { return getStageStarsNum(0); }

  // Fills every star list that is still empty from the save database, mode 0 to 8. Entry i is the
  // stored result of stage i + 1: rows are placed by Stage_Id, whatever order the table returns
  // them in; a stage without a row below the highest stored one counts as 0 stars (logged).
  static void LoadStageData() {
    SaveData* save = SaveData::instance.get();
    ORMAccess* access = save ? save->SaveDatabase() : nullptr;
    if (access == nullptr) return;
    for (int32_t mode = 0; mode < kModeCount; ++mode) {
      std::vector<int32_t>* stars = StageStarsOf(mode);
      if (stars == nullptr || !stars->empty()) continue;
      *stars = StarsByStage(access->GetStageList(mode), mode);
    }
  }

  // The developer-device check, run by the save record's load before the stored device id reaches
  // Global. A developer device gets one star on every normal stage, play lock 10000 and 1000 lives
  // (nothing is saved here).
  static void InitDebugDevice() {
    DebugUser = std::find(debugDeviceIdList.begin(), debugDeviceIdList.end(), Global::deviceId) !=
                debugDeviceIdList.end();
    SaveData::Data* data = SaveData::LiveData();
    if (!DebugUser || data == nullptr) return;
    const int32_t stages = normalStageTotal != nullptr ? normalStageTotal() : 0;
    data->stageStars.assign(static_cast<size_t>(std::max(stages, 0)), 1);
    data->playLockStage = 10000;
    data->chancePoint = 1000;
  }

  // Back to the state at the start of a run (tests).
  static void ResetStatics() {
    prevWorldMode = Mode::Normal;
    worldMode = Mode::Normal;
    debugDeviceIdList.clear();
    normalStageTotal = nullptr;
    DebugUser = false;
  }

 private:
  // The number of stages of the normal table. The stage tables sit above the save record and
  // hand their count over.
  static inline int32_t (*normalStageTotal)() = nullptr;

  static std::vector<int32_t> StarsByStage(const std::vector<Tbl_Stage>& rows, int32_t mode) {
    int32_t last = 0;
    for (const Tbl_Stage& row : rows) last = std::max(last, row.Stage_Id);
    std::vector<int32_t> stars(static_cast<size_t>(last), -1);
    for (const Tbl_Stage& row : rows) {
      if (row.Stage_Id < 1) {
        Debug::LogWarning("WorldManager: a stage row of mode " + std::to_string(mode) + " has stage number " +
                          std::to_string(row.Stage_Id) + "; ignored");
        continue;
      }
      stars[static_cast<size_t>(row.Stage_Id - 1)] = row.Stage_Data;
    }
    for (size_t i = 0; i < stars.size(); ++i) {
      if (stars[i] >= 0) continue;
      Debug::LogWarning("WorldManager: stage " + std::to_string(i + 1) + " of mode " + std::to_string(mode) +
                        " has no stored result below a later one; counted as 0 stars");
      stars[i] = 0;
    }
    return stars;
  }
};
