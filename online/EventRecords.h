#pragma once
// The event records every event family shares: the event record (the weekly and rival-battle
// families' form, which adds the English period texts to the normal family's), one ranking row
// and one reward row. Each family's containers name them under their own keys.

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

struct EventRecord {
  int32_t eventId = 0;
  std::string eventName;
  int32_t rankingType01 = 0;
  int32_t rankingType02 = 0;  // the kind (0 best score, 1 map event, 2 accumulation); a rival's base score
  int32_t rankingType03 = 0;  // a map event's number of stages; a made-up rival's spread
  int32_t eventState01 = 9;   // endless board height; map event: its stage table
  int32_t eventState02 = 9;   // endless board width
  int32_t eventState03 = 60;  // time limit of the endless stage
  int32_t eventState04 = 5;   // block colours of the endless stage
  std::string eventStartDatetime;
  std::string eventEndDatetime;
  std::string ttlStartDatetime;
  std::string ttlEndDatetime;
  std::string ttlStartDatetimeEn;
  std::string ttlEndDatetimeEn;
  std::string description01;
  std::string description02;
  std::string description03;
  int32_t rewardFlag = 0;
  int32_t activeFlag = 0;
  std::string eventNameEn;
  std::string description01En;
  std::string description02En;
  std::string description03En;
};

// One ranked player; the own row carries the player's place in userRank (0 or less: unranked).
struct EventRankRow {
  std::string deviceId;
  int32_t userRank = 0;
  std::string userName;
  std::string countryCode;
  std::string updateDatetime;
  int32_t userValue = 0;
};

struct EventRewardRow {
  int32_t id = 0;
  std::string eventId;
  int32_t rankingCatId = 0;
  int32_t rankingStatus01 = 0;  // -1 shows the reward icon black
  int32_t ptNeededStart = 0;
  int32_t ptNeededEnd = 0;
  int32_t presentCatId = 0;
  int32_t presentId = 0;
  int32_t presentVolume = 0;
  std::string description;
  std::string descriptionEn;
};

HAMSTER_RECORD(EventRecord, eventId, eventName, rankingType01, rankingType02, rankingType03, eventState01, eventState02,
               eventState03, eventState04, eventStartDatetime, eventEndDatetime, ttlStartDatetime, ttlEndDatetime,
               ttlStartDatetimeEn, ttlEndDatetimeEn, description01, description02, description03, rewardFlag,
               activeFlag, eventNameEn, description01En, description02En, description03En)
HAMSTER_RECORD(EventRankRow, deviceId, userRank, userName, countryCode, updateDatetime, userValue)
HAMSTER_RECORD(EventRewardRow, id, eventId, rankingCatId, rankingStatus01, ptNeededStart, ptNeededEnd, presentCatId,
               presentId, presentVolume, description, descriptionEn)
