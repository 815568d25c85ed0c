#pragma once
// The back key of the map, cage and leaderboard scenes: by the active scene it moves between
// "Ranking", "StageSelect000", "Cage" and "Title". The flags are held true by the windows while
// their ranking popup shows, so that the back key does not leave the scene; a rewarded video that
// plays, or its gauge filling, holds the key in every scene.

#include "toolkit/android/AndroidBackButton.h"

class AndroidBackButtonCustom : public Quill::Android::AndroidBackButton {
 public:
  static inline bool EventRankingFlag = false;
  static inline bool WeeklyEventRankingFlag = false;
  static inline bool BattleEventRankingFlag = false;
  static inline bool GuildEventRankingFlag = false;
  static inline bool NormalRankingFlag = false;
  static inline bool RaceRankingFlag = false;

  void Execute() override { ModeBack(); }
  void ModeBack();

  static void ResetStatics();
};
