#pragma once
// The back key of the map, cage and leaderboard scenes. This part carries the flags the windows
// hold true while their ranking popup shows, so that the back key does not leave the scene.

class AndroidBackButtonCustom {
 public:
  static inline bool EventRankingFlag = false;
  static inline bool WeeklyEventRankingFlag = false;
  static inline bool BattleEventRankingFlag = false;
  static inline bool GuildEventRankingFlag = false;
  static inline bool NormalRankingFlag = false;
  static inline bool RaceRankingFlag = false;
};
