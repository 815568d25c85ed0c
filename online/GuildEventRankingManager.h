#pragma once
// The guild event: no request of its own. Its statics say that no guild event is known, and the
// stage flow's upload after a guild stage only marks the upload unsaved and drops the cached
// rankings; nothing is sent.

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "online/EventWindowBase.h"
#include "online/WeeklyEventRankingManager.h"

class GuildEventRankingManager : public EventWindowBase {
 public:
  using RankListEvent = WeeklyEventRankingManager::RankListEvent;

  static inline int32_t EventId = -1;
  static inline int32_t EventIdTemp = -1;
  static inline int32_t CurrentScore = 0;
  static inline std::shared_ptr<RankListEvent> eventRankList;
  static inline std::shared_ptr<RankListEvent> eventRankListLastWeek;
  static inline bool SaveSuccess = true;

  // Sends nothing: SaveSuccess := false, and both weeks' rankings and the leaderboards' badge
  // board are dropped.
  static void SaveUserEventData(int32_t point01, int32_t point02);
  static void SetRankListNull();

  static void ResetStatics();
};
