#pragma once
// The leaderboards screen: the world-wide ranking of the player's star total in the current
// stage world (normal, difficult or the map event), of the cage level, and of strokes or feedings
// given to hamsters (today, yesterday or over a week); boards are cached for the run and reloaded
// once ten minutes old. It also owns the two leaderboard uploads other scenes make: the star
// total after a better stage result and the cage level after a level-up. The screen sits in the
// scene "Ranking" and as a window in the cage.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "online/RankingIndex.h"
#include "shell/LocalizationCustom.h"
#include "shell/MessageWindow.h"
#include "toolkit/json/JsonOperation.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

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
  // Reply of the map event's star board ("/battle/LoadEventUserRank" with type_id "12").
  struct RankListEvent {
    struct SelfRank {
      std::string deviceId;
      int32_t userRank = 0;
      std::string userName;
      std::string countryCode;
      std::string updateDatetime;
      int32_t userValue = 0;
      int32_t userValue2 = 0;
    };
    using EventUserRankList = SelfRank;
    std::optional<SelfRank> SelfUserRankDto;
    std::optional<std::vector<std::optional<EventUserRankList>>> EventUserRankDtoList;
  };

  enum class StrokeType : int32_t { Stroke = 0, Eat = 1, Max = 2 };
  enum class DateType : int32_t { Today = 0, Yesterday = 1, OneWeek = 2, Max = 3 };
  enum class Period : int32_t { All = 0, Today = 1, Yesterday = 2 };
  using Board = std::shared_ptr<RankList>;
  using LocalizeType = LocalizationCustom::LocalizeType;

  static constexpr int32_t reloadTime = 600;
  static constexpr int32_t indexMax = 20;
  static constexpr float indexHeight = -90.0f;
  static constexpr float StrokeTabOffset = 50.0f;
  static constexpr const char* rankingColor = "[0088FF]";
  // The badges an account can hold; a badge board's own value above it is not taken.
  static constexpr int32_t BadgeMax = 100;

  // The boards, kept for the run. Defined beside the reset, so that every user of a board also
  // links its reset.
  static Board normalRankList;
  static Board difficultRankList;
  static Board eventRankList;
  // Also dropped by the weekly, rival-battle, guild and race windows with their own lists.
  static Board badgeRankList;
  static Board CageLevelRankList;
  static std::array<std::array<Board, 2>, 3> strokeRankList;  // [dateType][strokeType]
  static engine::DateTime successTime;
  static StrokeType strokeType;
  static DateType dateType;
  // The leaderboards screen's back button returns to the map ("StageSelect000") when set, else
  // to "ModeSelect".
  static bool stageSelectToRankingFlag;
  // The star totals already sent in this run.
  static inline bool NormalStarSave = false;
  static inline bool DifficultStarSave = false;
  // The cage level has been sent in this run.
  static inline bool cageLevelScoreSent = false;

  // The stroke board of the current period and kind; none when either is Max.
  static Board* StrokeRankList();

  // In the normal or the difficult world: posts that world's star total and the number of its
  // stages with a result to the global leaderboard.
  static void SetScoreNewVersion();
  // Posts the current cage level (category "3"), fire and forget.
  static void SetScoreCageLevel();
  // The uploads the screen makes when it starts: the current world's stars once per run, the
  // cage level every time in the cage.
  static void InitSetScoreNewVersion();
  static void InitSetScoreCageLevel();
  static void ResetStatics();

  // Board selection and state.
  bool badgeFlag = false;
  bool strokeFlag = false;
  bool cageLevelFlag = false;
  bool starRankingFlag = true;  // the Star tab; false is the World tab
  bool touchFlag = false;       // an open is under way
  int32_t selfRank = -1;
  Period period = Period::Today;
  // The list.
  engine::Ref<RankingIndex> indexOriginal;
  std::vector<engine::Ref<RankingIndex>> indexList;
  int32_t topIndex = 0;
  engine::Vector3 offset{0, -90, 0};
  engine::Ref<ui::Panel> panel;
  engine::Vector2 clipOffset;
  ui::ClipRegion baseClipRegion;
  engine::Vector3 oldPnaelPosition;
  engine::Ref<engine::GameObject> limitTop;
  engine::Ref<engine::GameObject> limitBottom;
  // Windows and labels.
  engine::Ref<MessageWindow> messageWindowPanel;  // the leaderboard window
  engine::Ref<engine::GameObject> messageWindow;  // the loading and error popup
  engine::Ref<ui::Label> messageText;
  engine::Ref<engine::GameObject> touchFillter;
  engine::Ref<ui::Label> reloadLabel;
  engine::Ref<ui::Label> selfRankLabel;
  engine::Ref<engine::GameObject> selfRankGameObject;
  engine::Ref<ui::Label> selfScoreLabel;
  engine::Ref<ui::Label> prevLabel;
  engine::Ref<ui::Label> nextLabel;
  // Stroke controls.
  engine::Ref<engine::GameObject> strokeRankingButton;
  engine::Ref<engine::GameObject> tabOffset;
  engine::Ref<ui::Label> strokeButtonLabel;
  engine::Ref<ui::Sprite> strokeButtonBackground;
  engine::Ref<ui::Label> eatButtonLabel;
  engine::Ref<ui::Sprite> eatButtonBackground;
  // Tab overlays.
  engine::Ref<engine::GameObject> starFilter;
  engine::Ref<engine::GameObject> worldFilter;
  engine::Ref<engine::GameObject> yesterdayFilter;
  engine::Ref<engine::GameObject> todayFilter;
  engine::Ref<engine::GameObject> allFillter;
  engine::Ref<engine::GameObject> periodGameobject;
  engine::Ref<engine::GameObject> offsetObject;  // shown while the leaderboard window is open

  // Button bindings.
  void SetRanking() { LoadRanking(false, false, false); }
  void SetBadgeRanking() { LoadRanking(true, false, false); }
  void SetStrokeRanking();
  void SetCageLevelRanking();
  void StartTab();
  void SwitchTab(std::string tabName);
  void ChangeStrokeType();
  void ChangeStrokeType(StrokeType strokeTypeData);
  void ChangeStrokeTypeStroke() { ChangeStrokeType(StrokeType::Stroke); }
  void ChangeStrokeTypeEat() { ChangeStrokeType(StrokeType::Eat); }
  void SetRankingNext();
  void SetRankingPrev();
  void CloseMessageWindow();
  void OpenMessageWindow(const std::string& message, bool fillterFlag);
  void TouchBackButton();
  void LoadRanking(bool badge, bool stroke, bool cageLevel);

  // Steps.
  void LoadWebDataStar();
  void LoadWebData();
  void LoadWebDataSuccess(Quillmarsh::Json::JsonOperation& jo, bool eventFormat);
  void LoadWebDataFailure();
  void SetRankingData();
  void CreateIndexList();
  void Switch();

  // Texts.
  static std::string GetDateText(DateType type, LocalizeType localizeType);
  std::string GetRankText() const;
  std::string GetStrokeTypeText(int32_t offsetValue) const;
  static int32_t GetCageLevel();

  // The board the flags and the world select (none for another world).
  Board* CurrentBoard() const;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void FillIndex(RankingIndex& index, const RankList::Rank& row, int32_t position) const;
};

HAMSTER_RECORD(RankingManager::RankList::Rank, rankNo, point, point2, userName, countryCode, insertTime)
HAMSTER_RECORD(RankingManager::RankList, rankList, selfRank, selfScore, selfScore2)
HAMSTER_RECORD(RankingManager::RankListEvent::SelfRank, deviceId, userRank, userName, countryCode, updateDatetime,
               userValue, userValue2)
HAMSTER_RECORD(RankingManager::RankListEvent, SelfUserRankDto, EventUserRankDtoList)
