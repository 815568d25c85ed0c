#pragma once
// The leaderboards screen's records and the board cache the event windows drop when their own
// score uploads start.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/json/Record.h"

class RankingManager : public engine::Component {
 public:
  // Reply of "/battle/loadUserRank2" and "/battle/loadNadeEsaRank".
  struct RankList {
    struct Rank {
      int32_t rankNo = 0;
      int32_t point = 0;
      int32_t point2 = 0;
      std::string userName;
      std::string countryCode;
      std::string insertTime;
    };
    std::vector<std::optional<Rank>> rankList;
    int32_t selfRank = 0;  // 0 or less: unranked
    int32_t selfScore = 0;
    int32_t selfScore2 = 0;
  };

  // Defined beside the reset, so that every user of the board also links its reset.
  static std::shared_ptr<RankList> badgeRankList;
  // The leaderboards screen's back button returns to the map ("StageSelect000") when set, else
  // to "ModeSelect".
  static bool stageSelectToRankingFlag;

  // Posts the current cage level to "/battle/updateUserScore2" (category "3"), fire and forget,
  // and marks the cage-level score as sent.
  static void SetScoreCageLevel();
  static inline bool cageLevelScoreSent = false;
  // The star totals already sent in this run (set by the star upload).
  static inline bool NormalStarSave = false;
  static inline bool DifficultStarSave = false;
  // In the normal or the difficult world: posts that world's star total and the number of its
  // stages with a result to the global leaderboard (RankingManagerUploads.cpp).
  static void SetScoreNewVersion();

  static void ResetStatics();
};

HAMSTER_RECORD(RankingManager::RankList::Rank, rankNo, point, point2, userName, countryCode, insertTime)
HAMSTER_RECORD(RankingManager::RankList, rankList, selfRank, selfScore, selfScore2)
