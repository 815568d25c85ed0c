#pragma once
// The cage level (the training level): care actions earn level points and coins against training
// stamina; each level-up pays the reward of the level left, refills stamina, saves, posts the
// level to the leaderboard and may announce a feature the level unlocks. Also the level meter and
// the floating star or coin of one award.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

class BuyDiamondButton;
class CageManager;
class TrainingEffect;
class TrainingLevelMeter;

class TrainingLevelManager : public engine::Component {
 public:
  enum class UnlockType : int32_t { DressUp = 0, Max = 1 };

  // A feature announced when a level is reached.
  struct Unlock {
    int32_t level = 0;
    std::string message;     // text key
    std::string spriteName;  // text key of the picture's name
    int32_t spriteWidth = 0;
    int32_t spriteHeight = 0;
    std::function<void()> action;
  };

  static constexpr float baseParticlePos = 120.0f;
  static constexpr float CoinNumDispTime = 2.5f;
  static constexpr float CoinNumClearlyDispTime = 2.0f;
  static constexpr float CoinNumStartClearlyDispTime = 0.5f;
  static constexpr int32_t FillUp = 99999;

  // ---- statics
  // The recovery offer has been shown, or the scene started without stamina.
  static inline bool StaminaWindowFlag = false;
  // The last stamina recovery was paid by a rewarded video (set by the purchase that grants it).
  static inline bool Video = false;
  static inline bool PlaygroundFinger = false;
  // The statics back to their start values (registered as a world reset).
  static void ResetStatics();

  // ---- scene settings
  engine::Ref<MessageWindow> levelUpWindow;
  engine::Ref<ui::Label> levelLabel, getLabel;
  engine::Ref<ui::Sprite> rewardItemSprite;
  engine::Ref<TrainingLevelMeter> trainingLevelMeter;
  engine::Ref<TrainingEffect> effectBase;
  engine::Ref<ui::Sprite> trainingLife;  // the stamina bar
  engine::Ref<ui::Label> staminaNumLabel, staminaTimeLabel;
  engine::Ref<engine::GameObject> strokeFreeSprite, staminaMeterParent, staminaPlusButton;
  engine::Ref<engine::GameObject> particlePos;
  engine::Ref<engine::ParticleSystem> staminaParticle;
  engine::Ref<BuyDiamondButton> recoveryButton;
  engine::Ref<MessageWindow> recoverySuccessWindow;
  engine::Ref<ui::Label> recoverySuccessLabel;
  engine::Ref<ui::Sprite> coinNumSprite, coinNumFrame;
  engine::Ref<ui::Label> coinNumLabel;
  engine::Ref<engine::GameObject> rouletteButton;
  engine::Ref<MessageWindow> unlockWindow;
  engine::Ref<ui::Sprite> unlockSprite;
  engine::Ref<engine::GameObject> bannerAdBalance;
  bool bannerAdBalanceSuccess = false;
  engine::Vector3 bannerDifferencePos;
  engine::Ref<engine::GameObject> playgroundFinger;
  engine::Ref<CageManager> cageManager;

  // ---- state
  std::vector<Unlock> unlockList;
  bool dressUpFlag = false;
  bool staminaAnimeFlag = false;
  int32_t recoveryNum = 0;
  int32_t recoveryCount = 0;
  float animeSpan = 0.02f;
  float animeCount = 0;
  float coinNumDispTimer = 0;
  float coinNumStartClearDsipTimer = 0;
  engine::Vector3 playgroundFingerDefaultPos;
  float fill = 0;  // the stamina bar's shown fill

  TrainingLevelManager();
  TrainingLevelManager(const TrainingLevelManager& other);

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  // The current cage level: 1 + the index of the first training row whose exp is above the
  // record's trainingExp, or the number of rows when none is; 1 without a live save component or
  // without a training list (also for an empty list).
  static int32_t ChangeLevelNum();
  // The stamina capacity (points) of the current level; 0 without a training list.
  static int32_t StaminaCapacity();
  // Adds seconds to the stamina store, clamped to [0, capacity x staminaTime].
  static void AddTrainingLife(float seconds);

  void GiveCoin(int32_t coinNum, const engine::Vector3& position, const engine::Vector3& scale, bool staminaDown);
  void AddLevelPoint(int32_t num, bool staminaDown, const engine::Vector3& position, const engine::Vector3& scale);
  void PlayCoinNum();
  void OpenRecoveryWindow();
  void OpenSuccessWindow();
  void CloseRecoveryWindow() {}
  void CloseTrainingLevelUpWindow();
  void OpenUnlockWindow();
  void NoUnlockPlay();

  // Writes the values a care award changes (coins, experience, stamina) in one small
  // transaction, so that an award survives the app being killed before the next save.
  static void SaveCareRows();

 private:
  void LevelUp(int32_t oldLevel, int32_t newLevel);
  void MakeEffect(int32_t type, int32_t addNum, const engine::Vector3& position, const engine::Vector3& scale);
  void AddStamina();
  void UpdateStaminaLabels(int32_t capacity);
  void UpdateRefillAnimation();
  void UpdateCoinNum();
};

// The level number and progress bar.
class TrainingLevelMeter : public engine::Component {
 public:
  TrainingLevelMeter();
  // Copies for Instantiate; defined where the referenced types are complete.
  TrainingLevelMeter(const TrainingLevelMeter& other);

  engine::Ref<TrainingLevelManager> trainingLevelManager;
  engine::Ref<ui::Label> nowLevel, empirical;
  engine::Ref<ui::Sprite> meterSprite;

  void Start() override;
  void UpdateLevel();
};

// The floating star or coin of one award, labelled "+" and the amount.
class TrainingEffect : public engine::Component {
 public:
  enum class EffectType : int32_t { Exp = 0, Coin = 1 };

  engine::Ref<ui::PositionTween> tweenPos;
  engine::Ref<ui::Label> addNumLabel;
  engine::Ref<ui::Sprite> sprite;

  void Init(EffectType type, int32_t addNum);
  void Update() override;
};
