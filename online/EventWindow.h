#pragma once
// The event window every event kind shares (normal, weekly, rival battle, guild, race): on the
// hub's header bar it asks the server whether its event runs, locks or unlocks the header's
// event button, prepares the event's stage for the play button and shows a window with a How-to
// page, a reward page and a ranking popup whose at most 20 row widgets are recycled while the list
// scrolls. The kinds differ in their server family, their statics, what kinds of event they
// accept, their level lock, their texts and whether the ranking has two weeks; each kind's class
// says so through the hooks below.
//
// The window's objects are built by the scene and reached through the fields; the component only
// shows, hides, tints, fills and moves them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "online/EventRecords.h"
#include "online/EventRequest.h"
#include "online/EventWindowBase.h"
#include "online/FingerPrefs.h"
#include "online/RankingIndex.h"
#include "online/RewardIndex.h"
#include "shell/BreathMove.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class EventWindow : public EventWindowBase {
 public:
  enum class TabMode : int32_t { HowTo = 0, Star = 1, Gift = 2, Max = 3 };
  using Row = EventRankRow;
  using Rows = std::vector<std::optional<Row>>;
  using RewardRows = std::optional<std::vector<std::optional<EventRewardRow>>>;
  using Operation = EventRequest::Operation;
  using Callback = EventRequest::Callback;
  using JsonOperation = Quillmarsh::Json::JsonOperation;

  static constexpr float indexHeight = -90.0f;
  static constexpr float rewardIndexHeight = 105.0f;
  static constexpr int32_t reloadTime = 600;
  static constexpr int32_t RankMax = 20;

  // Tabs.
  engine::Ref<ui::Sprite> howToTabSprite;
  engine::Ref<ui::Sprite> howToTabLabelSprite;
  engine::Ref<ui::Sprite> giftTabSprite;
  engine::Ref<ui::Sprite> giftTabLabelSprite;
  engine::Ref<ui::Sprite> rankTabSprite;
  TabMode tabMode = TabMode::Max;
  // How-to page.
  engine::Ref<engine::GameObject> informationWindow;
  engine::Ref<ui::Label> informationLabel;
  // Reward page.
  engine::Ref<engine::GameObject> rewardWindow;
  engine::Ref<RewardIndex> rewardIndexOriginal;
  std::vector<engine::Ref<RewardIndex>> rewardIndexList;
  // Ranking popup (rankingWindow is the base's).
  engine::Ref<engine::GameObject> rankingButton;
  engine::Ref<ui::Label> reloadLabel;
  engine::Ref<ui::Label> selfRankLabel;
  engine::Ref<RankingIndex> indexOriginal;
  engine::Ref<RankingIndex> indexSelf;
  std::vector<engine::Ref<RankingIndex>> indexList;
  engine::Ref<engine::GameObject> panel;  // carries the ui::Panel that clips the rows
  engine::Ref<engine::GameObject> limitTop;
  engine::Ref<engine::GameObject> limitBottom;
  engine::Vector3 offset{0, -90, 0};
  engine::Vector3 oldPnaelPosition;
  int32_t topIndex = 0;
  engine::Vector2 clipOffset;
  int32_t rankNum = 0;
  int32_t selfRank = -1;
  bool touchFlag = false;  // a ranking load is under way
  // Two-week kinds: the page shown is last week's; the ranking the widgets were built from; the
  // captions of the two week buttons.
  bool lastWeek = false;
  std::shared_ptr<const Rows> tempRankList;
  engine::Ref<ui::Label> thisWeekLabel;
  engine::Ref<ui::Label> lastWeekLabel;
  // Loading message.
  engine::Ref<engine::GameObject> messageWindow;
  engine::Ref<ui::Label> messageText;
  engine::Ref<engine::GameObject> touchFillter;
  // The event button on the header.
  engine::Ref<engine::GameObject> eventButtonLockSprite;
  engine::Ref<engine::GameObject> eventButtonLevelLockSprite;
  engine::Ref<engine::GameObject> baloon;
  engine::Ref<ui::Label> baloonLabel;
  engine::Ref<engine::GameObject> finger;
  // Play button.
  engine::Ref<engine::GameObject> playEventButtonLock;
  engine::Ref<BreathMove> playEventButtonBreathMove;
  engine::Ref<engine::BoxCollider> playEventButtonCollider;
  bool eventPlayLock = true;
  // The event.
  std::optional<EventRecord> eventInfoDto;  // the chosen event record
  bool stageEventFlag = false;              // a map event
  bool accumulationEventFlag = false;
  int32_t eventStageWidth = 9;
  int32_t eventStageHeight = 9;
  int32_t eventStageTime = 60;
  int32_t eventBlockColorTotal = 5;
  int32_t eventDataNo = 0;
  int32_t eventStageNo = -1;
  // Version-up popup of a map event this app cannot show.
  engine::Ref<MessageWindow> versionUpWindow;
  engine::Ref<ui::Label> updateText;
  bool versionUpFlag = false;

  // Scene bindings.
  void SwitchTab(std::string tabName);
  void SetRanking();
  void SetRanking(bool week);
  void SetRankingThisWeek() { SetRanking(false); }
  void SetRankingLastWeek() { SetRanking(true); }
  void SetRankingWeek() { SetRanking(lastWeek); }
  virtual void SetEventData();
  virtual void CloseEventWindow();
  void SendAppMarket();
  void StartMessageWindow() { CloseMessageWindow(); }
  void LoadWebDataInformation();
  void SetHowToLabel() override;
  void SetGiftLabel() override;

  // The steps of the pattern, public for the header and the tests.
  void CheckEvent();
  void CheckEventSuccess(JsonOperation& jo);
  void CheckEventFailure(JsonOperation* jo);
  void StartTab();
  void InitPanel();
  void LoadWebDataStar();
  void LoadWebDataSuccess(JsonOperation& jo);
  void LoadWebDataFailure(JsonOperation* jo);
  void SetRankingData();
  void CreateIndexList();
  void Switch();
  void UpdateMessageWindow();
  void UpdateEventButton();
  void hideOtherTab(TabMode mainObject);
  void LoadWebDataInformationSuccess(JsonOperation* jo);
  void LoadWebDataInformationFailure(JsonOperation* jo);
  void LoadWebDataReward();
  void LoadWebDataRewardSuccess(JsonOperation& jo);
  void LoadWebDataRewardFailure(JsonOperation* jo);
  void CreateRewardIndex(const RewardRows& data);
  void SetGiftTab();
  void SetGiftLabel(const RewardRows& data);
  void LoadWebDataRewardOldMapEvent();
  void LoadWebDataRewardSuccessOldMapEvent(JsonOperation& jo);
  void LoadWebDataRewardFailureOldMapEvent(JsonOperation*) {}  // the play button stays locked
  void OpenMessageWindow(const std::string& message, bool fillterFlag);
  void CloseMessageWindow();

  // The endless board of an event record, clamped: width and height outside 1..9 become 9, both
  // 2 or less become 3, a time below 2 becomes 60, colours outside 3..5 become 5.
  struct Board {
    int32_t width = 9, height = 9, time = 60, colours = 5;
  };
  static Board ClampBoard(const EventRecord& record);
  // Whether a map event's reward table and stage count can be shown by this app.
  static bool MapEventSupported(const RewardRows& rows, int32_t stageCount);

  // The ranking has this week's and last week's pages.
  bool TwoWeeks() const { return family().twoWeeks; }

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 protected:
  // The balloon flag of a kind: true stores the event id under the kind's key; nothing reads it.
  static void WriteBaloonFlag(bool value, const char* key, int32_t eventId);
  // What the event check of a kind brings, whatever its family's keys.
  struct CheckReply {
    std::optional<EventRecord> record;  // the first record present
    int32_t score = 0;                  // the player's score as the server holds it
    int32_t isTtlStart = 0;
    int32_t isSunday = 1;
  };
  // The run-long statics of a kind.
  struct Statics {
    int32_t& EventId;
    int32_t& EventIdTemp;
    int32_t& CurrentScore;
    bool& SaveSuccess;
    engine::DateTime& successTime;
  };
  // What a kind fixes of the pattern.
  struct Family {
    const char* name = "";  // for log lines
    FingerPrefs::FingerType finger = FingerPrefs::FingerType::NormalEvent;
    int32_t levelLock = 6;  // a new player below it sees the lock
    const char* balloonText = "471";
    const char* baloonFlagKey = "EventBaloonFlagKey";
    bool twoWeeks = false;                // this week's and last week's pages
    bool englishPeriod = false;           // English How-to uses the English period
    const char* ownRankThisWeek = "464";  // the own-rank line's opening text
    const char* ownRankLastWeek = "464";
    const char* ownRankJoin = "";  // text between the opening and " : "
    const char* weekButtonThis = "54";
    const char* weekButtonLast = "55";
    const char* pointSuffix = "";  // text after each value
  };

  virtual const Family& family() const = 0;
  virtual Statics statics() = 0;
  // The header bar's start-open flag of this kind, cleared by a failed event check.
  virtual bool* startOpenFlag() { return nullptr; }
  // Whether the component sets itself up in the scene that starts it; the pattern skips the cage
  // and the event map.
  virtual bool SetsUpHere() const;
  // Whether the set-up makes the event check (the kinds without a server family do not).
  virtual bool MakesCheck() const { return true; }

  // Requests of the kind's family (null when it has none).
  virtual Operation RequestCheck(Callback success, Callback failure) = 0;
  virtual Operation RequestRanking(bool week, Callback success, Callback failure) = 0;
  virtual Operation RequestRewards(Callback success, Callback failure) = 0;
  // The reply of an event check, or none when it does not map.
  virtual std::optional<CheckReply> ReadCheck(JsonOperation& jo) = 0;
  // Whether an active record of this kind counts as an event here.
  virtual bool AcceptsKind(int32_t kind) const = 0;
  // The kind's own steps once the event is known (score, board, accumulation, map event, rival).
  virtual void ApplyEvent(const CheckReply& reply) = 0;
  // The cached rankings and rewards of the kind.
  virtual std::shared_ptr<const Rows> CachedRows(bool week) const = 0;
  virtual std::optional<Row> CachedSelf(bool week) const = 0;
  virtual bool StoreRanking(bool week, JsonOperation& jo) = 0;
  virtual void DropRankings() = 0;
  virtual std::shared_ptr<const RewardRows> CachedRewards() const = 0;
  virtual bool StoreRewards(JsonOperation& jo) = 0;
  virtual void DropRewards() = 0;
  // The stage flow's kind flags for a play of this window.
  virtual void SetKindFlags() = 0;

  // The pattern's shared pieces for the kinds.
  void ApplyEndlessBoard();
  void SetPlayButton(bool locked);
  void ShowLevelLock();
  void EnterNoEvent();
  // The ranking week the kind works on: last week's only for two-week kinds.
  bool Week() const { return family().twoWeeks && lastWeek; }

 private:
  void FillIndex(RankingIndex& index, const Row& row, int32_t position) const;
  std::string PointText(int32_t value) const;
  bool checkReplyHeld = false;  // an event-check reply has been read
  int messageShownFrame = -1;   // the frame the message last opened in: its own tap does not close it
};
