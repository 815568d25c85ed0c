#pragma once
// The cage's training level, derived from the save record's training experience and the training
// table (Mst_Training rows in list order).

#include <cstdint>

class TrainingLevelManager {
 public:
  // 1 + the index of the first training row whose exp is above the record's trainingExp, or the
  // number of rows when none is; 1 without a live save component or without a training list
  // (also for an empty list).
  static int32_t ChangeLevelNum();

  // The last stamina recovery was paid by a rewarded video (set by the purchase that grants it).
  static inline bool Video = false;
};
