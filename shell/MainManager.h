#pragma once
// The app-wide manager: one live instance for the whole run, ticking in every scene. It owns the
// game's clocks (lives, free play and stroking, the starter pack, the limited diamond sale,
// training stamina, dust, collection gacha, bonus roulette) and catches them up over the time the
// app was closed or in the background; it runs the start-up chain of local repairs and server
// calls on its first frame; it saves and posts the login record when the app is paused or quit;
// it picks the first language, drives the full-screen input filter and hands the first hamster
// to a new player. It also carries music and sound, the server's information dialogs, the ad
// status and rewarded video, and it is the purchase module's listener.
//
// Files: MainManager.cpp (waking, first frame, per-frame steps, pause and quit),
// MainManagerClocks.cpp (catch-ups and clock steps), MainManagerStatus.cpp (the status upload and
// download hooks), MainManagerLanguage.cpp, MainManagerSound.cpp, MainManagerInformation.cpp
// (information dialogs, ad status, rewarded video), MainManagerPurchase.cpp (purchase listener
// and grants).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/json/Record.h"
#include "engine/media/AudioSource.h"
#include "cage/CatAtlasList.h"
#include "playerdata/ServerItemStrings.h"
#include "services/purchase/IPurchaseListener.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/json/JsonOperation.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "toolkit/basic/EnumMembers.h"
#include "ui/Label.h"
#include "ui/Sprite.h"


// The server item texts of the status upload and download come with ServerItemStrings.
class MainManager : public engine::Component, public ServerItemStrings, public QM::Purchase::IPurchaseListener {
 public:
  // ---- information dialogs: the display types (the request's disp_type)
  enum class IncentiveParamsType : int32_t {
    // clang-format off
    TitleRate = 0, StageStartRate = 1, StageResultRate = 2, TitleVerCheck = 3, TitleNews = 4, TrainingLevelUp = 5,
    // clang-format on
    Max = 6,
  };
  // The reply of "/user/loadIncentiveFlgResource".
  struct IncentiveFlag {
    struct Attribute {
      int32_t id = 0;
      int32_t activeFlg = 0;  // 1: active
      std::string startDatetime, endDatetime;
      int32_t dispType = 0;
      int32_t intervalType = 0;    // types 3, 4: the app version aimed at; 5: a training level; 0-2: stages
      int32_t intervalVolume = 0;  // shown on every n-th login; 0 or less: every login
      int32_t stateCode = 0;
      int32_t textCode = 0;       // 1 hides the negative button, 2 the positive one
      int32_t isOneTimeOnly = 0;  // -1: answered once only
      int32_t incentiveType = 0;  // the reward: 1 continues, 2 hammers, 3 lives, 21 diamonds
      int32_t incentiveVolume = 0;
      std::string title, message, textOk, textNg, imageName, url;
    };
    std::vector<Attribute> incentive_list;
  };
  // The reply of "/user/loadAdStatus".
  struct AdList {
    struct Ad {
      int32_t id = 0, appearanceId = 0, percentage = 0;
      int32_t state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0, state06 = 0;
      std::string string01, string02;
    };
    std::vector<Ad> adList;
  };
  // The products of the store, by their store ids.
  enum class BillingProductId : int32_t {
    // clang-format off
    diamond1 = 0, diamond2, diamond3, diamond4, diamond5, diamond6, lifepoint, stageunlock, continueticket,
    eventcontinueticket, starterpack, cat22, d_sale, monthly_login_bonus,
    // clang-format on
  };
  // The rewarded-video networks (the ad layer's AdNetwork values).
  static constexpr int32_t AdNetworkRandom = -2;
  static constexpr int32_t AdNetworkNone = -1;

  enum class BgmType : int32_t { BgmMap = 0, BgmGame = 1, BgmCage = 2, BgmRace = 3 };
  enum class SoundType : int32_t {
    // clang-format off
    BlockClash = 0, Bomb, Damage, EnemyExplosion, FallFinish, HeatSound, LineRelease, Rainbow, Star, TouchSound,
    BlockSwap, SpecialBlockCreate, RainbowBlockCreate, SpecialMixLine, SpecialMixBomb, ClearBlock, MouseBorn,
    MouseCrush, LockCrush, HinderCrush, TimeBomb, TimeCountDown, StageClear, GameOver, GetNewCat, GetDiamond,
    BuyItem, EatFood, StageOpen, StageLockOpen, TouchToStart, Dialog, BookFlip, GetExp, LevelUp, UseHammer,
    Stroke, RestTouchBonus, Cry, FatHouse, SetFood, Wheel, DrinkWater, Rest5Touch, Seed, Flower,
    RebornLockBreak, RebornLockReborn, Ribbon, Mushroom, TrainingLevelUp, Dust, AnimalCatch, AnimalRelease,
    ChangeShopCategory, Hurdle, SwingFront, SwingBack, Slide, CashExchange, Gacha, WakeUp,
    // clang-format on
    Max = 62,
  };

  // The live manager; empty until one has woken.
  static inline engine::Ref<MainManager> instance;

  // Scene setting: the hamster half of the game is on (the save record loads the hamster lists
  // only while it is set).
  bool catFlag = true;

  // ---- music and sound (scene-set lists, index = BgmType / SoundType; entries may be missing)
  engine::Ref<engine::AudioSource> bgm;
  std::vector<engine::Ref<engine::AudioSource>> bgmList;
  std::vector<engine::Ref<engine::AudioSource>> soundList;
  std::string AllBGMVolumeSaveKey = "AllBGMVolumeSaveKey";
  std::string AllSEVolumeSaveKey = "AllSEVolumeSaveKey";

  // Scene setting: the sprite atlases of the hamster pictures.
  engine::Ref<CatAtlasList> catAtlasList;
  // The app is quitting: later status-upload replies are ignored.
  bool appEnd = false;
  // The clock catch-up has run in this run; only then does the login save stamp the logout time.
  bool initChancePoint = false;
  // Play time in seconds: the saved playTime at start and resume, advanced by the frame time.
  double playTimeTotal = 0;
  // Scene setting: the link AndroidBackButtonNeutral opens.
  std::string backButtonNeutralUrl;
  // Whole seconds since the process started, taken at start-up and on every return.
  int32_t startTime = 0;
  // The whole second since the process started up to which the record's playTime counts the
  // play; none while the app is away (before start-up and from a pause to the return).
  std::optional<int32_t> playTimeCountedTo;
  // The stored bonus-roulette timer (float seconds).
  static constexpr const char* RouletteTimerKey = "RouletteTimerKey";
  // The first-hamster gift has been handled in this run.
  static inline bool FirstHamsterGetFlag = false;

  // ---- information dialogs, ad status, rewarded video
  std::optional<AdList> adList;
  IncentiveFlag incentiveFlag;
  std::array<bool, 6> incentiveMessageEndFlags{};
  int32_t incentiveDispType = 0;
  int32_t attributeIndex = -1;
  engine::Ref<MessageWindow> informationDialog;  // scene-set, like the widgets below
  engine::Ref<ui::Label> informationDialogTitle;
  engine::Ref<TouchMessage> positiveMessage;
  engine::Ref<TouchMessage> positiveMessageVerCheck;
  engine::Ref<engine::GameObject> informationDialogPositiveObject;
  engine::Ref<engine::GameObject> informationDialogNegativeObject;
  engine::Ref<ui::Label> informationDialogPositiveLabel;
  engine::Ref<ui::Label> informationDialogNegativeLabel;
  engine::Ref<engine::GameObject> informationDialogCloseObject;
  engine::Vector3 positivePos, negativePos;
  engine::Ref<engine::GameObject> informationCheckObject;
  engine::Ref<ui::Sprite> informationCheckSprite;
  engine::Ref<ui::Label> informationCheckLabel;
  engine::Ref<ui::Sprite> informationBackground;
  engine::Ref<ui::Sprite> informationFrame;
  int32_t informationBackgroundHeight = 0;
  int32_t informationFrameHeight = 0;
  bool newsLater = false;
  static constexpr const char* NewsLaterDayKey = "NewsLaterDayKey";
  static constexpr int32_t NewsLaterDayDefault = 3;
  bool useVideo = false;
  bool videoActiveTrue = false;  // a stage has started in this run
  int32_t adNetwork = AdNetworkNone;
  static constexpr int32_t SpotId = 2;
  bool bannerDisp = false;

  // ---- purchases
  std::function<void()> purchaseAction;    // run once when the module is ready
  std::function<void()> buySuccessAction;  // run once after the next completed purchase
  std::optional<QM::Purchase::ProductJson> productJson;
  std::string productIdWork;
  // How many granted transaction ids the save record keeps.
  static constexpr size_t GrantedTransactionIdsKept = 64;

  // ---- language
  static constexpr const char* settingLanguageKey = "Setting_Language_Key";
  static constexpr const char* settingButtonLanguageKey = "Setting_Language_Button_Key";
  static constexpr const char* settingInitLanguageFlagKey = "Setting_Language_Init_Flag_Key";
  static constexpr const char* DefaultLanguage = "English";

  // ---- input filter
  engine::Ref<engine::GameObject> displayFillter;  // scene-set: swallows every touch while shown
  static constexpr float DisplayFillterTime = 3.0f;
  float displayFillterTimer = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // ---- lifecycle
  // The background / return handling (the engine's pause notice reaches the same).
  void ApplicationPause(bool pause);
  void AndroidBackButtonNeutral();
  void InitFirstLogin();
  // The play-lock countdown: the time away, and each frame's time.
  void InitStagePlayLockTimer();
  void UpdateStagePlayLockTimer();
  void OpenTwitter() {}
  void InitSpecialAd() {}
  void PlaySpecialAd(const std::string& /*adSetting*/) {}
  // The header's special-ad button: there is no special ad, so nothing happens.
  void PlaySpecialAd(int32_t /*index*/) {}
  // The start-up chain of the first frame.
  void Init();
  // Saves the record and posts the login record.
  void SaveUserLogin();
  // Adds the play since the last count to the record's playTime. Every save calls it, so the
  // stored play time is that of the save's moment and a kill loses none before it.
  void CountPlayTime();

  // ---- clocks (MainManagerClocks.cpp)
  // Time away: now's local ticks minus the saved logout time, in whole seconds.
  int64_t ElapsedTicks() const;
  static float WholeSeconds(int64_t ticks);
  void InitChancePoint();
  void InitTrainingStamina();
  void InitDust();
  void InitCollectionGachaTimer();
  void InitRouletTimer();
  void InitHamsterIdentity();
  // Lives and the free-play, starter and daily-sale timers; the dust timer.
  void UpdateClocks(float dt);
  // The training stamina refills by the frame time up to the current cage level's capacity.
  void UpdateTrainingStamina();
  void UpdateCollectionGachaTimer();
  // The bonus roulette's wait runs down while a bonus spin is held.
  void UpdateRouletTimer();
  // Shows the rewarded-video offers while any video offer, bonus spin or video request is active.
  void UpdateVidoraManager();

  // ---- status upload and download (MainManagerStatus.cpp)
  void InitUserStatus();
  void UploadStatusOnPause();
  void UploadStatusOnQuit();

  // ---- information dialogs, ad status, rewarded video (MainManagerInformation.cpp)
  void OpenInformationDialog(int32_t dispType);
  void InitInformationDailog();
  void InformationDialogPositive();
  void InformationDialogNegative();
  void InformationDialogNeutral() {}
  void CheckNewsLater();
  void SetNewsLater(int32_t dispType);
  bool CheckLatestVersion(bool verCheck, bool newsCheck);
  // The reply of one display type's request: shows the first due entry, or asks for the next type.
  void LoadIncentiveFlagSuccess(const IncentiveFlag& reply);
  void InitAdvertisement();
  const AdList::Ad* GetAdFlag(int32_t id) const;
  void SetBannerAdCheck();
  void SetVideoRiward();
  void ShowVideoRiward(std::function<void()> action);
  static int32_t NewsLaterDay();
  static void SetNewsLaterDay(int32_t value);

  // ---- purchases (MainManagerPurchase.cpp)
  void InitPurchase(std::function<void()> action);
  void Purchase(const std::string& productId, bool init, std::function<void()> successAction);
  void Purchase();
  void SetBuySuccessAction(std::function<void()> action) { buySuccessAction = std::move(action); }
  // The diamonds of a listed pack; false when the id is not a listed pack.
  bool BuyCheckDiamond(const std::string& productId, int32_t& revenue);
  void BuySuccessLifePoint();
  void BuySuccessStageUnlock();
  void BuySccessContinueTicket();
  void BuySccessEventContinueTicket();
  void BuySuccessItemPack();
  void BuySuccessCat(int32_t catNo);
  void BuySuccessDSale();
  void BuySuccessMonthlyLoginBonus();
  // Whether the save record lists the transaction as granted.
  static bool TransactionGranted(const std::string& transactionId);

  void OnInitializeSeccess(const QM::Purchase::ProductJson& json) override;
  void OnInitializeFailed(const std::string& error) override;
  void OnPurchaseSeccess(const QM::Purchase::PurchaseJson& purchaseJson) override;
  void OnPurchaseFailed(const std::string& error) override;
  void OnRegisterPurchaseDeferred(const device::StoreProduct& product) override;
  void OnRestoreTransactionsSuccess(bool result) override;
  void OnRestoreTransactionsFailed(const std::string& error) override;

  const engine::MessageTable& Messages() const override;
  static void ResetStatics();

  // True shows the live manager's filter for at most DisplayFillterTime seconds; false hides it.
  // Nothing happens without a manager or a filter object.
  static void DisplayFillter(bool value);

  // Whether the first-start language choice has been made (stored "Setting_Language_Init_Flag_Key").
  bool SettingInitLanguageFlag() const;
  void SetSettingInitLanguageFlag(bool value);
  // Picks one text-table slot's language from the device's country (and the stored key, when any).
  void SetLanguage(LocalizationCustom::LocalizeType type, const std::string& key);
  // The language name SetLanguage gives for a country code and a stored-setting key.
  static std::string FirstLanguage(const std::string& country, const std::string& key);
  std::string GetTweetButtonLabel() const;

  // Quits with a login save and the status upload; Finish does the same (the title's quit).
  void ApplicationQuit();
  void Finish() { ApplicationQuit(); }

  // Stored volumes (1 when never stored); setting them only stores.
  float BGMVolume() const;
  void BGMVolume(float volume);
  float SEVolume() const;
  void SEVolume(float volume);
  // Store the volume and apply it to every source of the list.
  void SetBGMVolume(float volume);
  void SetSEVolume(float volume);
  void InitBGM();
  void SetBGM(BgmType bgmType);
  void SetBGM(int32_t bgmType);
  void SetNormalVolumeBGM();
  void SetHalfVolumeBGM();
  void PauseBGM(bool pause);
  void PlaySound(SoundType soundType);
  void PlaySound(SoundType soundType, bool checkIsPlay);
  void PlayDelaydSound(SoundType soundType, float pitch, float delay);
  void StopSound(SoundType soundType);
  void StopSoundAll();
  bool CheckSoundExist(int32_t index) const;


  // ---- the player's status on the server: upload (MainManagerUserStatus.cpp), download and
  //      merge (MainManagerUserStatusLoad.cpp), the previous version's data (MainManagerOldHamster.cpp)
  using JsonOperation = Quillmarsh::Json::JsonOperation;
  using JsonCallback = Quillmarsh::Json::JsonOperation::Callback;

  // The reply of the status upload.
  struct UserStatus {
    int32_t user_id = 0;
    std::string deviceId;
    std::string user_name;
    int32_t user_state09 = 0;
    std::string resistered_id;
    int32_t delete_flg = 0;
    int32_t isFirst = 0;
    int32_t isSpAd = 0;
  };
  // The server's copy of the status, hamsters and items.
  struct UserStatusItems {
    struct CatState {
      std::string name;
      int32_t st01 = 0, st02 = 0, st03 = 0, st04 = 0, st05 = 0, st06 = 0, st07 = 0, st08 = 0;
      int32_t no = 0;
      int32_t useFlag = 0;
    };
    struct DecorationState {
      int32_t userId = 0, itemId = 0, useFlag = 0, x = 0, y = 0, f = 0;
    };
    struct Dress {
      std::string h, c, f, sub;
    };
    std::string userAchieve;
    std::string userItems;
    std::string userEvent;
    std::string userDifficult;
    bool status = false;
    std::optional<std::vector<CatState>> userCats;
    std::optional<std::vector<DecorationState>> userDecos;
    std::optional<Dress> dress;
    std::optional<std::string> collection;
    std::optional<std::string> bowl, dangle, floor, food, house, mat, slider, trimmer, wall, wheel, window, swings;
    std::optional<std::string> sale;
    bool eof = false;
  };

  static constexpr const char* loadUserStatusPebble12Key = "LoadUserStatusPebble12Key";
  // The server has marked this player as new (the cage clears it).
  static inline bool FirstUserFlag = false;
  // The cage layout changed since the last layout post.
  bool updateUserOuchiInfo = false;
  // The next download replaces the local state (set only by LoadDataForcing).
  bool overwrite = false;
  // The save database was repaired (in this run, or in one whose download did not come): the
  // server's copy is merged before any upload, so rows the repair lost come back and the server's
  // copy is never written over with less.
  bool mergeAfterRepair = false;
  // A status post went out before the server had issued this device its id: the hamster, item
  // and layout posts wait for its reply, which creates the account they are stored under.
  bool catStatusAwaitsDeviceId = false;

  // True while the first download of the server's copy is pending (stored key 0 or absent).
  static bool LoadUserStatusFirst();
  static void LoadUserStatusFirst(bool value);

  void SaveUserStatus();
  // False when no status post went out (first download pending, no save record, no request).
  bool SaveUserStatus(JsonCallback success, JsonCallback failure);
  void SaveUserStatusFinish(JsonOperation& jo);
  void SaveUserStatusFailure(JsonOperation& jo);
  void SaveCatStatusFinish(JsonOperation& jo);
  void SaveCatStatusFailure(JsonOperation& jo);
  void SaveUserData(const UserStatus& userStatus);
  void UpdateCatStatus();
  void UpdateUserOuchiInfo();

  void LoadUserStatus();
  void LoadUserStatusSuccess(JsonOperation& jo);
  void LoadUserStatusFailure(JsonOperation& jo);
  void LoadDataForcing();
  void InitDeleteFlg();
  void InitData();

  // Moves the previous app version's player, hamsters and furniture into the record, once.
  void LoadOldHamsterStatus();
  static int32_t ChangeOldHamsterId(int32_t id);
  static bool CheckOldHamsterChild(int32_t id);
  static int32_t OldHamsterScale(int32_t id);
  static int32_t ChangeOldItemCategoryId(int32_t id);
  static bool CheckParentHamster(int32_t scale) { return scale == 0 || scale > 99; }

 private:
  void InitLanguage();
  void UpdateDisplayFillter();
  void UpdateFirstHamsterGift();
  void ResumeCatchUp();
  // Information dialogs.
  void ShowInformation(size_t index, bool verCheckRelay);
  // Purchases: the grant of one product; its revenue in yen.
  int32_t Grant(const std::string& productId);
  static void RecordGrantedTransaction(const std::string& transactionId);
  engine::AudioSource* Sound(SoundType soundType) const;
  static bool MusicMuted();
  static bool EffectsMuted();
};

HAMSTER_RECORD(MainManager::IncentiveFlag::Attribute, id, activeFlg, startDatetime, endDatetime, dispType, intervalType,
               intervalVolume, stateCode, textCode, isOneTimeOnly, incentiveType, incentiveVolume, title, message,
               textOk, textNg, imageName, url)
HAMSTER_RECORD(MainManager::IncentiveFlag, incentive_list)
HAMSTER_RECORD(MainManager::AdList::Ad, id, appearanceId, percentage, state01, state02, state03, state04, state05,
               state06, string01, string02)
HAMSTER_RECORD(MainManager::AdList, adList)
HAMSTER_ENUM(MainManager::BillingProductId, diamond1, diamond2, diamond3, diamond4, diamond5, diamond6, lifepoint,
             stageunlock, continueticket, eventcontinueticket, starterpack, cat22, d_sale, monthly_login_bonus)
HAMSTER_ENUM(MainManager::BgmType, BgmMap, BgmGame, BgmCage, BgmRace)
HAMSTER_ENUM(MainManager::SoundType, BlockClash, Bomb, Damage, EnemyExplosion, FallFinish, HeatSound, LineRelease,
             Rainbow, Star, TouchSound, BlockSwap, SpecialBlockCreate, RainbowBlockCreate, SpecialMixLine,
             SpecialMixBomb, ClearBlock, MouseBorn, MouseCrush, LockCrush, HinderCrush, TimeBomb, TimeCountDown,
             StageClear, GameOver, GetNewCat, GetDiamond, BuyItem, EatFood, StageOpen, StageLockOpen, TouchToStart,
             Dialog, BookFlip, GetExp, LevelUp, UseHammer, Stroke, RestTouchBonus, Cry, FatHouse, SetFood, Wheel,
             DrinkWater, Rest5Touch, Seed, Flower, RebornLockBreak, RebornLockReborn, Ribbon, Mushroom, TrainingLevelUp,
             Dust, AnimalCatch, AnimalRelease, ChangeShopCategory, Hurdle, SwingFront, SwingBack, Slide, CashExchange,
             Gacha, WakeUp, Max)

HAMSTER_RECORD(MainManager::UserStatus, user_id, deviceId, user_name, user_state09, resistered_id, delete_flg, isFirst,
               isSpAd)
HAMSTER_RECORD(MainManager::UserStatusItems::CatState, name, st01, st02, st03, st04, st05, st06, st07, st08, no,
               useFlag)
HAMSTER_RECORD(MainManager::UserStatusItems::DecorationState, userId, itemId, useFlag, x, y, f)
HAMSTER_RECORD(MainManager::UserStatusItems::Dress, h, c, f, sub)
HAMSTER_RECORD(MainManager::UserStatusItems, userAchieve, userItems, userEvent, userDifficult, status, userCats,
               userDecos, dress, collection, bowl, dangle, floor, food, house, mat, slider, trimmer, wall, wheel,
               window, swings, sale, eof)
