#include "cage/TrainingLevelManager.h"

#include "playerdata/SaveData.h"

int32_t TrainingLevelManager::ChangeLevelNum() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->trainingList || save->trainingList->empty()) return 1;
  const std::vector<Mst_Training>& rows = *save->trainingList;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].exp > save->data.trainingExp) return static_cast<int32_t>(i) + 1;
  }
  return static_cast<int32_t>(rows.size());
}
