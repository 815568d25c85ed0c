#pragma once
// The list of user-made stages and the record types such a list carries. Nothing supplies it
// with stages in this game: the list is emptied when it first runs and stays empty.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "puzzle/stages/UserStage.h"

class UserStageManager : public engine::Component {
 public:
  struct StageData {
    int32_t id = 0;
    int32_t user_id = 0;
    std::string user_name;
    int32_t play_count = 0;
    int32_t star3 = 0;
    int32_t star2 = 0;
    int32_t star1 = 0;
    int32_t good = 0;
    std::string stage_data;
  };
  struct StageDataList {
    std::vector<StageData> stageList;
  };

  engine::Ref<UserStage> stageBase;
  float OffsetY = 260;
  std::vector<engine::Ref<UserStage>> stageList;

  void Start() override { LoadUserStage(); }
  // Destroys every entry's object and empties the list.
  void LoadUserStage();
  void LoadWebDataSuccess() {}
  void LoadWebDataFailure() {}
};

HAMSTER_RECORD(UserStageManager::StageData, id, user_id, user_name, play_count, star3, star2, star1, good, stage_data)
HAMSTER_RECORD(UserStageManager::StageDataList, stageList)
