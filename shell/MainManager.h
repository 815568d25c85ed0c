#pragma once
// The app-wide manager: one live instance for the whole run, ticking in every scene. This part
// carries what the scene changes, popups, text table and sound need of it: the single instance,
// the full-screen input filter that scene changes and popups raise, the first-start language
// choice, and music and sound effects by type with stored volumes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/AudioSource.h"
#include "cage/CatAtlasList.h"
#include "playerdata/ServerItemStrings.h"
#include "shell/LocalizationCustom.h"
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
