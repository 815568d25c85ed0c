#pragma once
// The controller of one puzzle stage: the statics other scenes set before the stage scene loads
// (test play, user stage, events, the rival's data), the records the map fills, the move counter
// and what board creation writes into it.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class StageModeManager : public engine::Component {
 public:
  // The treasure reward of the current stage; `category` holds a reward category number.
  struct StageTreasureItem {
    int32_t category = 0;
    int32_t itemId = 0;
    int32_t itemNum = 0;
  };
  // A hamster that may appear on a stage.
  struct SpecialCat {
    int32_t catNo = 0;
    bool continueCatFlag = false;
    int32_t stageNo = 0;
    int32_t percentage = 0;
  };

  static inline bool firstClearFlag = false;
  static inline bool TryFlag = false;
  static inline bool CreateFlag = false;
  static inline std::optional<std::string> Psid;
  static inline std::optional<std::string> ProducerName;
  static inline std::optional<StageTreasureItem> stageTreasureItem;
  static inline bool CurrentStageFreePlay = false;
  static inline bool AccumulationEventFlag = false;
  static inline bool WeeklyEvent = false;
  static inline bool BattleFlag = false;
  static inline bool GuildFlag = false;
  static inline int32_t EnemyScore = 10000;
  static inline int32_t EnemyId = 0;
  static inline std::string EnemyName;
  static inline int32_t EnemyCatNo = 1;
  static inline int32_t EnemyBedNo = 1;

  // Moves one extra-moves booster adds.
  static constexpr int32_t RestTouchPlus = 3;

  // The move counter: the record's move limit (0: none), moves left, moves added by boosters,
  // and whether the limit has been read.
  int32_t restTouchTotal = 0;
  int32_t restTouchValue = 0;
  int32_t restTouchPlus = 0;
  bool restTouchInit = false;

  // The label that shows the moves left.
  engine::Ref<ui::Label> restTouchLabel;

  // Set by board creation when a seed that needs a colour is on the board; the flower goal icon
  // then shows the colour flower box.
  bool ColorFlower = false;
  engine::Ref<ui::Sprite> flowerSprite;

  // Moves left; writing also shows the number, or "0" on a stage without a move limit.
  int32_t restTouch() const { return restTouchValue; }
  void SetRestTouch(int32_t value);

  // The in-stage item animations that hold the time gauge: the hammer, the shuffle and a skill
  // hamster at work.
  bool hammerAnimeFlag = false;
  bool shuffleAnime = false;
  bool skillStart = false;
  bool TimeGaugeStop() const { return hammerAnimeFlag || shuffleAnime || skillStart; }

  // An endless event, a rival battle or a guild stage.
  static bool CheckEvent();
  // CurrentScore of the event window of the kind being played, in the priority weekly, rival
  // battle, guild, normal (StageModeManagerEvents.cpp).
  static int32_t EventCurrentScore();
  static void SetEventCurrentScore(int32_t value);

  static void ResetStatics();
};
