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
#include "puzzle/stages/DifficultStageData.h"
#include "puzzle/stages/Event1StageData.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/FridayEventStageData.h"
#include "puzzle/stages/MondayEventStageData.h"
#include "puzzle/stages/SundayEventStageData.h"
#include "puzzle/stages/ThursdayEventStageData.h"
#include "puzzle/stages/TuesdayEventStageData.h"
#include "puzzle/stages/WednesdayEventStageData.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

class WorldManager {
 public:
  // The mode number is also the Game_Mode under which a world's results are stored in Tbl_Stage.
  enum class Mode : int32_t {
    Normal = 0,
    Difficult = 1,
    Event1 = 2,
    Saturday_Sunday = 3,
    Monday = 4,
    Tuesday = 5,
    Wednesday = 6,
    Thursday = 7,
    Friday = 8
  };
  static constexpr int32_t kModeCount = 9;

  static inline Mode prevWorldMode = Mode::Normal;
  static inline Mode worldMode = Mode::Normal;
  // Developer devices: a setting of whole device ids, compared with Global::deviceId (this build
  // ships none). Set through SetDebugDeviceIdList.
  static inline std::vector<std::string> debugDeviceIdList;
  static inline bool DebugUser = false;
  static void SetDebugDeviceIdList(std::vector<std::string> ids);

  // Makes `mode` current (the old world becomes the previous one) and loads the map scene.
  static void SetWorld(Mode mode);
  static void SetPrevWorld() { SetWorld(prevWorldMode); }

  // The current stage (1-based) and map page group (0-based) of the current world; -1 while the
  // map has not chosen them in this run, and -1 / no change for a world without a table.
  // A play whose record is a single one (an endless event, a test play, a user stage) is
  // stage 1 (the difficult world keeps its own number).
  static int32_t GetStageNumber() {
    if (NotKeptPlay()) return 1;
    if (StageModeManager::CreateFlag || StageModeManager::TryFlag) return 1;
    int32_t* number = StageNumberOf(worldMode);
    return number ? *number : -1;
  }
  static void SetStageNumber(int32_t stageNumber) {
    if (int32_t* number = StageNumberOf(worldMode)) *number = stageNumber;
  }
  // The stage table of the current play: the endless-event record, else the test-play record,
  // else the user-stage record while their flags are set, else the current world's table (the
  // event world's is the table its event chose; empty for an unknown mode).
  static const std::vector<std::string>& GetStageData() {
    static const std::vector<std::string> none;
    if (StageData::endlessEventFlag) return StageData::endlessEventStageData;
    if (StageModeManager::TryFlag) return StageData::TryStageData;
    if (StageModeManager::CreateFlag) return StageData::CreateEventStageData;
    switch (worldMode) {
      case Mode::Normal: return StageData::data();
      case Mode::Difficult: return DifficultStageData::data();
      case Mode::Event1: return Event1StageData::GetEventData();
      case Mode::Saturday_Sunday: return SundayEventStageData::data;
      case Mode::Monday: return MondayEventStageData::data;
      case Mode::Tuesday: return TuesdayEventStageData::data;
      case Mode::Wednesday: return WednesdayEventStageData::data;
      case Mode::Thursday: return ThursdayEventStageData::data;
      case Mode::Friday: return FridayEventStageData::data;
      default: return none;
    }
  }
  // Entry 17 index + field of that table; empty text past its end.
  static std::string GetStageData(int32_t index, int32_t field) {
    return StageData::Field(GetStageData(), index, field).value_or("");
  }
  // Stages of the current world's table.
  static int32_t GetStageTotal() { return StageData::StageCount(GetStageData()); }
  static int32_t GetWorldNumber() {
    int32_t* number = WorldNumberOf(worldMode);
    return number ? *number : -1;
  }
  static void SetWorldNumber(int32_t worldNumber) {
    if (int32_t* number = WorldNumberOf(worldMode)) *number = worldNumber;
  }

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

  // The number of entries of a world's star list (its stages with a result); -1 for an unknown
  // mode (0 without a save record).
  static int32_t GetStageStarsCount(int32_t mode) {
    if (mode < 0 || mode >= kModeCount) return -1;
    const std::vector<int32_t>* stars = StageStarsOf(mode);
    return stars == nullptr ? 0 : static_cast<int32_t>(stars->size());
  }
  static int32_t GetStageStarsCount() { return GetStageStarsCount(static_cast<int32_t>(worldMode)); }
  // The current world's star list (null for an unknown mode or without a save record).
  static std::vector<int32_t>* GetStageStars() { return StageStarsOf(static_cast<int32_t>(worldMode)); }

  // Stores one stage result: `starList` (the old list with entry stageNumber - 1 set to
  // starTotal) becomes the world's list and the Tbl_Stage row of the world's mode is written. A
  // play whose results are not kept stores nothing and still succeeds; an unknown mode (or no
  // save record) stores nothing and fails.
  static bool SaveStarData(std::vector<int32_t> starList, int32_t stageNumber, int32_t starTotal);
  // The stage-name prefix of the current world ("Stage", "DifficultStage", …), "error" for an
  // unknown mode.
  static std::string GetStageName();
  // The map background of every world.
  static std::string GetBackgroundSpriteName();
  // The normal, difficult and Event1 worlds' current stage = length of their star list - 1.
  static void SetStageSelect();
  // A play whose results are not stored (in practice an endless-event play).
  static bool NotKeptPlay() {
    return StageData::NotUpdateFlag && !StageData::OldMapEventFlag() && worldMode != Mode::Difficult;
  }
  // The stage number the server knows a play by: during an endless event stage the event's id
  // (rival battle + 1000, guild + 3000, weekly + 1000, else the normal event's id), otherwise
  // the current world's stage number plus its world's offset (difficult + 2000, Event1 + 10000,
  // Saturday-Sunday + 8000, Monday to Friday + 3000 to + 7000); -1 for an unknown mode
  // (WorldManagerEvents.cpp).
  static int32_t GetStageNumberAsServer();

  // Fills every star list that is still empty from the save database, mode 0 to 8. Entry i is the
  // stored result of stage i + 1: rows are placed by Stage_Id, whatever order the table returns
  // them in; a stage without a row below the highest stored one counts as 0 stars, and a row past
  // the world's last stage is left out (one warning each per world; the rows stay stored).
  static void LoadStageData() {
    SaveData* save = SaveData::instance.get();
    ORMAccess* access = save ? save->SaveDatabase() : nullptr;
    if (access == nullptr) return;
    for (int32_t mode = 0; mode < kModeCount; ++mode) {
      std::vector<int32_t>* stars = StageStarsOf(mode);
      if (stars == nullptr || !stars->empty()) continue;
      *stars = StarsByStage(access->GetStageList(mode), mode, StageLimitOf(mode));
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
  // The number of stages of the normal table. The stage tables sit above the save record, so
  // setting the developer list hands their count over (WorldManager.cpp).
  static inline int32_t (*normalStageTotal)() = nullptr;

  // A world whose table is not loaded (the event worlds before their tables arrive) keeps at most
  // this many stages in its list.
  static constexpr int32_t kStageLimitWithoutTable = 500;

  // The highest stage number a world's star list may hold: its table's stage total.
  static int32_t StageLimitOf(int32_t mode) {
    const std::vector<std::string>* table = nullptr;
    switch (static_cast<Mode>(mode)) {
      case Mode::Normal: table = &StageData::data(); break;
      case Mode::Difficult: table = &DifficultStageData::data(); break;
      case Mode::Saturday_Sunday: table = &SundayEventStageData::data; break;
      case Mode::Monday: table = &MondayEventStageData::data; break;
      case Mode::Tuesday: table = &TuesdayEventStageData::data; break;
      case Mode::Wednesday: table = &WednesdayEventStageData::data; break;
      case Mode::Thursday: table = &ThursdayEventStageData::data; break;
      case Mode::Friday: table = &FridayEventStageData::data; break;
      default: break;
    }
    const int32_t total = table != nullptr ? StageData::StageCount(*table) : 0;
    return total > 0 ? total : kStageLimitWithoutTable;
  }

  static std::vector<int32_t> StarsByStage(const std::vector<Tbl_Stage>& rows, int32_t mode, int32_t limit) {
    const std::string world = " of mode " + std::to_string(mode);
    int32_t last = 0;
    int32_t outside = 0;
    for (const Tbl_Stage& row : rows) {
      if (row.Stage_Id < 1 || row.Stage_Id > limit) {
        ++outside;
        continue;
      }
      last = std::max(last, row.Stage_Id);
    }
    if (outside > 0)
      Debug::LogWarning("WorldManager: " + std::to_string(outside) + " stage rows" + world +
                        " have a stage number outside 1 to " + std::to_string(limit) + "; ignored");
    std::vector<int32_t> stars(static_cast<size_t>(last), -1);
    for (const Tbl_Stage& row : rows) {
      if (row.Stage_Id >= 1 && row.Stage_Id <= last) stars[static_cast<size_t>(row.Stage_Id - 1)] = row.Stage_Data;
    }
    const auto gaps = std::count(stars.begin(), stars.end(), -1);
    if (gaps > 0)
      Debug::LogWarning("WorldManager: " + std::to_string(gaps) + " stages" + world +
                        " have no stored result below a later one; counted as 0 stars");
    std::replace(stars.begin(), stars.end(), -1, 0);
    return stars;
  }

  static int32_t* StageNumberOf(Mode mode) {
    switch (mode) {
      case Mode::Normal: return &StageData::stageNumber;
      case Mode::Difficult: return &DifficultStageData::stageNumber;
      case Mode::Event1: return &Event1StageData::stageNumber;
      case Mode::Saturday_Sunday: return &SundayEventStageData::stageNumber;
      case Mode::Monday: return &MondayEventStageData::stageNumber;
      case Mode::Tuesday: return &TuesdayEventStageData::stageNumber;
      case Mode::Wednesday: return &WednesdayEventStageData::stageNumber;
      case Mode::Thursday: return &ThursdayEventStageData::stageNumber;
      case Mode::Friday: return &FridayEventStageData::stageNumber;
      default: return nullptr;
    }
  }
  static int32_t* WorldNumberOf(Mode mode) {
    switch (mode) {
      case Mode::Normal: return &StageData::worldNumber;
      case Mode::Difficult: return &DifficultStageData::worldNumber;
      case Mode::Event1: return &Event1StageData::worldNumber;
      case Mode::Saturday_Sunday: return &SundayEventStageData::worldNumber;
      case Mode::Monday: return &MondayEventStageData::worldNumber;
      case Mode::Tuesday: return &TuesdayEventStageData::worldNumber;
      case Mode::Wednesday: return &WednesdayEventStageData::worldNumber;
      case Mode::Thursday: return &ThursdayEventStageData::worldNumber;
      case Mode::Friday: return &FridayEventStageData::worldNumber;
      default: return nullptr;
    }
  }
};
