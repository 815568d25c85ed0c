/*
 * Defines the cached boards and the screen's shared choices, and returns them to their starting
 * values through one registered reset. A static added to the class needs a line in ResetStatics as
 * well, or its value outlives the reset.
 */
#include "online/RankingManager.h"

#include "engine/World.h"

ENGINE_STATIC_RESET(&RankingManager::ResetStatics);

RankingManager::Board RankingManager::normalRankList;
RankingManager::Board RankingManager::difficultRankList;
RankingManager::Board RankingManager::eventRankList;
RankingManager::Board RankingManager::badgeRankList;
RankingManager::Board RankingManager::CageLevelRankList;
std::array<std::array<RankingManager::Board, 2>, 3> RankingManager::strokeRankList;
engine::DateTime RankingManager::successTime;
RankingManager::StrokeType RankingManager::strokeType = RankingManager::StrokeType::Stroke;
RankingManager::DateType RankingManager::dateType = RankingManager::DateType::Today;
bool RankingManager::stageSelectToRankingFlag = false;

RankingManager::Board* RankingManager::StrokeRankList() {
  // Max would index past the 3 by 2 table. Yesterday with Eat gives strokeRankList[1][1]; the
  // caller gets the slot's address, which is valid even while the board in it is empty.
  if (dateType == DateType::Max || strokeType == StrokeType::Max) return nullptr;
  return &strokeRankList[static_cast<size_t>(dateType)][static_cast<size_t>(strokeType)];
}

void RankingManager::ResetStatics() {
  normalRankList.reset();
  difficultRankList.reset();
  eventRankList.reset();
  badgeRankList.reset();
  CageLevelRankList.reset();
  for (auto& row : strokeRankList) {
    for (Board& board : row) board.reset();
  }
  successTime = {};
  strokeType = StrokeType::Stroke;
  dateType = DateType::Today;
  stageSelectToRankingFlag = false;
  // The sent marks go back too, so they do not carry over a reset.
  cageLevelScoreSent = false;
  NormalStarSave = false;
  DifficultStarSave = false;
}
