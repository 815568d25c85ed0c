#pragma once
// The wheel game of the cage: the player's hamster runs in the wheel on a timed speed schedule,
// pins stand in the wheel, and each tap shoots the front ball of a stack up into it. A ball that
// reaches the wheel sticks and turns with it; one that hits a pin or an earlier ball loses the
// round. When every ball sticks one prize of the mode's rows is drawn and granted. Two paid aids:
// restart-one takes back the failed ball, slow slows the wheel for a few seconds.
//
// Each mode (Easy, Normal, Hard) takes its price row and prize rows from the shared prize table
// (gacca_id 101 to 103) and its round records from LoadSuccess. The game is switched off:
// DispFlag is false and nothing in the game turns it on.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "cage/CatManager.h"
#include "cage/WheelManager.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/GachaTest.h"
#include "minigames/WheelTarget.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class WheelGame : public engine::Component {
 public:
  enum class GameMode : int32_t { Easy = 0, Normal = 1, Hard = 2 };
  // The entries of a round record's data text, in order.
  enum class DataType : int32_t {
    BallSpeed = 0,
    WheelSpeed,
    WheelPlusSpeed,
    TargetNum,
    BallNum,
    StockSpeed,
    SlowTimeScale,
    SlowTime,
    TargetScale,
    BallScale,
    BallOffset,
    BallPos,
    WheelPos,
    Max
  };
  // One step of the wheel's speed schedule.
  struct WheelTime {
    float speed = 0;
    float time = 0;
    float plusSpeed = 0;  // -1 the default acceleration, -2 jump to the speed at once
  };

  // One round record.
  struct WebData {
    int32_t id = 0;
    int32_t category = 0;  // the mode + 1
    int32_t state01 = 0;
    int32_t state02 = 0;
    int32_t state03 = 0;
    std::string data;  // up to 13 numbers joined by "_"
    std::string time;  // the speed schedule: steps joined by "_", each "speed&time&plusSpeed"
  };
  struct WebDataList {
    std::optional<std::vector<WebData>> wheel_game_list = std::vector<WebData>{};
  };
  // One mode.
  struct GameInformation {
    GameInformation() {}
    std::vector<WebData> wheel_game_list;
    std::vector<GachaTest::RouletteList> roulette_list;
    int32_t price = -1;
    BuyDiamondButton::CurrencyType currency = BuyDiamondButton::CurrencyType::Coin;
  };

  static constexpr int32_t ModeCount = 3;
  static constexpr float RotPower = 5;     // degrees per unit of wheel speed per second
  static constexpr float LightSpeed = 50;  // degrees per second
  static constexpr float SpriteChangeDefaultWheelPower = 80;

  // The round's numbers, set from the round records' data.
  static inline float PlayerSpeed = 800;
  static inline float WheelMaxPower = 50;
  static inline float WheelMinPower = 50;
  static inline float WheelAddRotaionPower = 22;
  static inline float WheelAddRotaionPowerDefault = 22;
  static inline int32_t TargetNum = 2;
  static inline int32_t TargetPlayerNum = 10;
  static inline float PlayerPosSpeed = 5;
  static inline float SlowTimeScale = 0.1f;
  static inline float SlowTime = 5;
  static inline int32_t BallScale = 35;
  static inline int32_t PlayerBallScale = 35;
  static inline float PlayerOffsetY = 30;
  static inline engine::Vector3 PlayerPosY{0, 30, 0};
  static inline engine::Vector3 WheelPos{0, 165, 0};
  static inline std::vector<WheelTime> wheelTimeList;

  static inline bool DispFlag = false;
  static inline bool WheelGameFlag = false;
  static inline bool PriceFlag = false;
  static inline bool WindowOpenFlag = false;
  static inline std::optional<WebDataList> GameData;
  static inline std::array<GameInformation, ModeCount> GameInformationList{};

  // Builds the three modes from a prize table (only while the game is switched on).
  static void LoadGameInformarionPrizeAndPrize(const std::vector<GachaTest::RouletteList>& list);
  // Takes round records; an empty or missing list counts as none.
  static void LoadSuccess(const std::optional<WebDataList>& list);
  static void LoadFailure() { WheelGameFlag = false; }
  static void Load() { LoadFailure(); }
  // The mode exists, has a price, at least one prize row and at least one round record.
  static bool CheckInformation(int32_t gameMode);

  // A number of a record's text: false (value 0) for an empty or unparsable text.
  static bool TryPerceFloat(const std::string& text, float& value);

  // ---- the round
  GameMode currentGameMode = GameMode::Easy;
  std::vector<GachaTest::RouletteList> current_roulette_list;
  int32_t currentWheelGameListId = 0;
  int32_t wheelTimeIndex = 0;
  float wheelTimer = 0;
  float timeScale = 1;
  float slowTimer = 0;
  int32_t prizeNo = -1;
  bool initFlag = false;
  bool createTargetPlayer = false;
  bool setWheel = false;
  bool gameOver = false;
  bool windowOpenFlag = false;
  std::vector<engine::Ref<WheelTarget>> targetList;        // the pins
  std::vector<engine::Ref<WheelTarget>> targetPlayerList;  // stack balls not yet stuck
  std::vector<engine::Ref<WheelTarget>> shootList;         // balls stuck or failed
  float PlayerOffsetYMultiRatio = 0;
  float spriteDefaultChangeTime = 0;
  std::string objectName;

  // ---- scene-set
  engine::Ref<CatManager> catManager;
  engine::Ref<WheelManager> wheelManager;
  engine::Ref<engine::GameObject> gamePanel;
  engine::Ref<MessageWindow> modeWindow;
  engine::Ref<MessageWindow> resultWindow;
  engine::Ref<engine::GameObject> successObject, failureObject;
  engine::Ref<CatManager> successHamster, failureHamster;
  engine::Ref<engine::GameObject> targetRotation;  // the pin holder, turning with the wheel
  engine::Ref<WheelTarget> target;                 // the pin template
  engine::Ref<WheelTarget> targetPlayer;           // the ball template
  engine::Ref<engine::SphereCollider> wheelCollider;
  engine::Ref<engine::GameObject> gameButton;
  engine::Ref<ui::Label> coinLabel;
  engine::Ref<BuyDiamondButton> reStartOneButton, slowButton;
  engine::Ref<ui::Sprite> reStartOneIcon, slowIcon;
  engine::Ref<BuyCheckWindow> reStartOneCheckWindow, slowCheckWindow;
  engine::Ref<ui::Label> reStartOneRestLabel, slowRestLabel;
  engine::Ref<engine::GameObject> reStartOnePrice, slowPrice;
  engine::Ref<ui::Sprite> slowTimerBar;
  engine::Ref<ui::Sprite> lightSprite;
  engine::Ref<ui::Sprite> prizeIcon;
  engine::Ref<ui::Label> prizeLabel;
  std::array<engine::Ref<ui::Label>, ModeCount> modeLabels;

  void Start() override;
  void Update() override;

  void PlayEasy() { Play(0); }
  void PlayNormal() { Play(1); }
  void PlayHard() { Play(2); }
  void Play(int32_t gameMode);
  void Init();
  void Reset();
  void ReStart();
  void InitSlow();
  void OpenMessageWindow();
  void Shoot();
  void Success(WheelTarget* ball);
  void Miss(WheelTarget* ball);
  void RemoveTargetPlayer(WheelTarget* ball);
  void OpenResult();
  void CloseResult();
  void GetItem();
  void ClickReStartOne();
  void ClickYesReStartOne();
  void ClickSlow();
  void ClickYesSlow();
  void CheckItemAndOpenWindow(BuyCheckWindow* checkWindow, BuyDiamondButton* buyDiamondButton, int32_t itemNum);
  void ClickYes(BuyCheckWindow* checkWindow, BuyDiamondButton* buyDiamondButton, int32_t& itemNum,
                void (WheelGame::*action)());
  void UpdateItem(BuyCheckWindow* checkWindow, BuyDiamondButton* buyDiamondButton, ui::Label* restLabel,
                  engine::GameObject* priceObject, int32_t itemNum);
  void ReStartOne();
  void Slow();
  void ReStartHamster();
  // One entry of a round record's data; false when it is empty or does not parse.
  bool SetData(int32_t index, const std::string& text);
  const engine::MessageTable& Messages() const override;

  static void ResetStatics();

 private:
  void LoadRound(int32_t gameMode);
  void CreateTarget();
  void CreateTargetPlayer(int32_t count);
  void DressResultHamsters();
  void StepSchedule(float dt);
  void StepHamster();
  void StepStack();
  void StepSlow();
  void SetTimeScale(float scale);
  const GachaTest::RouletteList* Prize() const;

  bool targetSized_ = false;
  float targetRadius_ = 0;
  int32_t playerWidth_ = 0;
  float playerRadius_ = 0;
  float wheelRadius_ = 0;
  bool wheelRadiusKept_ = false;
  bool spriteTimeKept_ = false;
  bool windowOpened_ = false;
};

HAMSTER_RECORD(WheelGame::WebData, id, category, state01, state02, state03, data, time)
HAMSTER_RECORD(WheelGame::WebDataList, wheel_game_list)
