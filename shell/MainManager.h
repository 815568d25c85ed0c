#pragma once
// The app-wide manager: one live instance for the whole run, ticking in every scene. This part
// carries what the scene changes, popups, text table and sound need of it: the single instance,
// the full-screen input filter that scene changes and popups raise, the first-start language
// choice, and music and sound effects by type with stored volumes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/AudioSource.h"
#include "cage/CatAtlasList.h"
#include "playerdata/ServerItemStrings.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/json/JsonOperation.h"
#include "toolkit/basic/EnumMembers.h"

// The server item texts of the status upload and download come with ServerItemStrings.
class MainManager : public engine::Component, public ServerItemStrings {
 public:
  enum class BgmType : int32_t { BgmMap = 0, BgmGame = 1, BgmCage = 2, BgmRace = 3 };
  enum class SoundType : int32_t {
    BlockClash = 0, Bomb, Damage, EnemyExplosion, FallFinish, HeatSound, LineRelease, Rainbow, Star, TouchSound,
    BlockSwap, SpecialBlockCreate, RainbowBlockCreate, SpecialMixLine, SpecialMixBomb, ClearBlock, MouseBorn,
    MouseCrush, LockCrush, HinderCrush, TimeBomb, TimeCountDown, StageClear, GameOver, GetNewCat, GetDiamond,
    BuyItem, EatFood, StageOpen, StageLockOpen, TouchToStart, Dialog, BookFlip, GetExp, LevelUp, UseHammer,
    Stroke, RestTouchBonus, Cry, FatHouse, SetFood, Wheel, DrinkWater, Rest5Touch, Seed, Flower,
    RebornLockBreak, RebornLockReborn, Ribbon, Mushroom, TrainingLevelUp, Dust, AnimalCatch, AnimalRelease,
    ChangeShopCategory, Hurdle, SwingFront, SwingBack, Slide, CashExchange, Gacha, WakeUp,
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
  // The header's special-ad button: there is no special ad, so nothing happens.
  void PlaySpecialAd(int32_t /*index*/) {}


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
  engine::AudioSource* Sound(SoundType soundType) const;
  static bool MusicMuted();
  static bool EffectsMuted();
};

HAMSTER_ENUM(MainManager::BgmType, BgmMap, BgmGame, BgmCage, BgmRace)
HAMSTER_ENUM(MainManager::SoundType, BlockClash, Bomb, Damage, EnemyExplosion, FallFinish, HeatSound, LineRelease,
             Rainbow, Star, TouchSound, BlockSwap, SpecialBlockCreate, RainbowBlockCreate, SpecialMixLine,
             SpecialMixBomb, ClearBlock, MouseBorn, MouseCrush, LockCrush, HinderCrush, TimeBomb, TimeCountDown,
             StageClear, GameOver, GetNewCat, GetDiamond, BuyItem, EatFood, StageOpen, StageLockOpen, TouchToStart,
             Dialog, BookFlip, GetExp, LevelUp, UseHammer, Stroke, RestTouchBonus, Cry, FatHouse, SetFood, Wheel,
             DrinkWater, Rest5Touch, Seed, Flower, RebornLockBreak, RebornLockReborn, Ribbon, Mushroom,
             TrainingLevelUp, Dust, AnimalCatch, AnimalRelease, ChangeShopCategory, Hurdle, SwingFront, SwingBack,
             Slide, CashExchange, Gacha, WakeUp, Max)

HAMSTER_RECORD(MainManager::UserStatus, user_id, deviceId, user_name, user_state09, resistered_id, delete_flg, isFirst,
               isSpAd)
HAMSTER_RECORD(MainManager::UserStatusItems::CatState, name, st01, st02, st03, st04, st05, st06, st07, st08, no,
               useFlag)
HAMSTER_RECORD(MainManager::UserStatusItems::DecorationState, userId, itemId, useFlag, x, y, f)
HAMSTER_RECORD(MainManager::UserStatusItems::Dress, h, c, f, sub)
HAMSTER_RECORD(MainManager::UserStatusItems, userAchieve, userItems, userEvent, userDifficult, status, userCats,
               userDecos, dress, collection, bowl, dangle, floor, food, house, mat, slider, trimmer, wall, wheel,
               window, swings, sale, eof)
