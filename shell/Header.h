#pragma once
// The top bar of the two hub scenes, the cage ("Cage") and the stage map ("StageSelect000").
//
// Every frame it redraws, straight from the save record and the clocks the app-wide manager
// ticks, the lives with the time to the next life (or the free play left), the diamonds with a
// counting preview of the diamonds reserved for boosters, the coins, the hamsters against the
// cage's capacity, the sale badges and the starter-pack countdown. It keeps no state of its own
// beyond the fields below, so a value changed anywhere shows on the next frame. When it wakes on
// the map it starts the starter-pack offer once the player has progressed far enough.
//
// On its first frame it decides which of its buttons the player sees (HeaderFirstFrame.cpp);
// its button operations open the shops, the event windows and the worlds (HeaderButtons.cpp);
// CheckLevel is the level gate other screens use for new players.
//
// A hub scene gets a complete bar from shell::BuildHeader(uiRoot) (HeaderPrefab.cpp): every label,
// badge, button and window below made and bound, with the scene's own values left to the caller
// (the map's and the cage's controllers and event windows are bound by their scenes).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

#include "cage/HelpManager.h"
#include "map/NoLifeWindow.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/FingerPrefs.h"
#include "online/GuildEventRankingManager.h"
#include "online/RaceRankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "playerdata/DiamondShop.h"
#include "services/analytics/AnalyticsButton.h"
#include "shell/CircleRotation.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondButton.h"

class Header : public engine::Component {
 public:
  // ---- values (redrawn every frame)
  bool dressUpFlag = false;  // the cage runs as its dress-up (playground) variant
  engine::Ref<ui::Label> timerLabel;
  engine::Ref<ui::Label> heartLabel;
  engine::Ref<MessageWindow> saleWindow;  // the starter-pack offer
  engine::Ref<ui::Label> startersalePriceLabel;
  engine::Ref<ui::Label> startersaleTimerLabel;
  engine::Ref<ui::Label> startersaleTimerLabel2;
  engine::Ref<engine::GameObject> saleButton;
  // The offer was started when this bar woke; the map opens saleWindow before the next ready window.
  bool saleWindowOpenFlag = false;
  engine::Vector3 salePosStageSelectNormal;
  engine::Vector3 salePosCageNormal;
  engine::Vector3 salePosCageDressUp;
  engine::Ref<engine::GameObject> sideObject;
  engine::Vector3 sidePosCageNormal;
  engine::Vector3 sidePosCageUnderRoulette;
  engine::Ref<ui::Label> diamondNum;
  engine::Ref<ui::Label> diamondNumDummy;
  // Diamonds reserved in the ready window for boosters ticked but not owned; the map adds and
  // subtracts prices and sets both fields to 0 when the diamonds are really charged.
  int32_t diamondDummy = 0;
  int32_t diamondDummyNow = 0;  // the reservation as shown: one diamond per frame toward diamondDummy
  engine::Ref<ui::Sprite> saleSprite;
  engine::Ref<engine::GameObject> saleAnimation;
  engine::Ref<ui::Label> coinNum;
  engine::Ref<ui::Sprite> coinSaleSprite;
  engine::Ref<engine::GameObject> coinSaleAnimation;
  engine::Ref<engine::GameObject> lifeSaleAnimation;
  engine::Ref<ui::Label> catNum;
  engine::Ref<engine::GameObject> catNewAnimation;

  // ---- buttons and windows (decided on the first frame; absent optional objects are skipped)
  engine::Ref<BuyDiamondButton> lifePointBuyButton;
  engine::Ref<MessageWindow> shopWindow;
  engine::Ref<MessageWindow> coinShopWindow;
  engine::Ref<MessageWindow> furnitureShopWindow;
  engine::Ref<MessageWindow> dressUpWindow;
  engine::Ref<DiamondShop> diamondShopWindow;
  engine::Ref<engine::GameObject> furnitureHelpObject;
  engine::Ref<engine::GameObject> furnitureShopTapJoyObject;
  engine::Ref<engine::GameObject> normalShopTapJoyObject;
  engine::Ref<engine::GameObject> playgroundHelpButton;
  bool helpDispFlag = true;  // the furniture shop shows its help (else its offer-wall entry) next time
  engine::Ref<engine::GameObject> catHousePanel;
  engine::Ref<engine::GameObject> fingerSprite;
  engine::Ref<engine::GameObject> sceneMoveButton;
  engine::Ref<engine::GameObject> sceneMoveButtonSprite;
  engine::Ref<engine::GameObject> sceneMoveHouseButtonSprite;
  engine::Ref<Quill::Android::Analytics::AnalyticsButton> sceneMoveAnalyticsButton;
  engine::Ref<TouchMessage> SceneMoveButtonMessage;
  engine::Ref<engine::GameObject> furnitureShopButton;
  engine::Ref<HelpManager> helpManager;
  engine::Ref<HelpManager> catHelpManager;
  engine::Ref<engine::GameObject> catHelpButton;
  engine::Ref<NoLifeWindow> noLifeWindow;
  engine::Ref<engine::GameObject> visitButton;
  engine::Ref<engine::GameObject> visitReturnButton;
  engine::Ref<engine::GameObject> strokeRankingButton;
  engine::Ref<engine::GameObject> screenShotButton;
  engine::Ref<CircleRotation> circleRotation;
  engine::Ref<engine::GameObject> coinButton;
  engine::Vector3 coinButtonPos;
  engine::Ref<engine::GameObject> interchangeButton;
  engine::Ref<engine::GameObject> trainingRankingButton;
  engine::Ref<engine::GameObject> collectionButton;
  engine::Ref<engine::GameObject> gachaButton;
  engine::Ref<engine::GameObject> dressUpSceneButton;
  engine::Ref<engine::GameObject> cageSceneButton;
  engine::Ref<engine::GameObject> dressUpButton;
  engine::Ref<engine::GameObject> hideDressScene;
  engine::Ref<engine::GameObject> inviteWindowButton;
  engine::Ref<engine::GameObject> raceSceneButton;
  std::vector<engine::Ref<engine::GameObject>> hideHeaderObjectList;  // the part the player can hide
  static constexpr const char* HideHeaderFlagKey = "HideHeaderFlagKey";
  engine::Ref<EventRankingManager> eventRankingManager;
  engine::Ref<engine::GameObject> eventButton;
  engine::Ref<engine::GameObject> eventMapBackButton;
  engine::Ref<ui::Label> eventMapBackButtonLabel;
  engine::Ref<engine::GameObject> achieveButton;
  engine::Ref<engine::GameObject> helpButton;
  static inline bool EventWindowStartOpen = false;
  engine::Ref<WeeklyEventRankingManager> weeklyEventRankingManager;
  engine::Ref<engine::GameObject> weeklyEventButton;
  static inline bool WeeklyEventWindowStartOpen = false;
  engine::Ref<RaceRankingManager> raceRankingManager;
  engine::Ref<engine::GameObject> raceButton;
  static inline bool raceWindowStartOpen = false;
  engine::Ref<MessageWindow> levelShortageWindow;
  engine::Ref<engine::GameObject> difficultButton;
  engine::Ref<engine::GameObject> difficultButtonLevelLockSprite;
  engine::Ref<ui::Sprite> difficultButtonSprite;
  engine::Ref<engine::GameObject> difficultBaloon;
  engine::Ref<engine::GameObject> difficultFree;
  engine::Ref<ui::Label> difficultBaloonLabel;
  engine::Ref<engine::GameObject> difficultFinger;
  engine::Ref<BattleEventRankingManager> battleEventRankingManager;
  engine::Ref<engine::GameObject> battleEventButton;
  static inline bool BattleEventWindowStartOpen = false;
  engine::Ref<GuildEventRankingManager> guildEventRankingManager;
  static inline bool GuildEventWindowStartOpen = false;
  // Placed by the scene alone.
  engine::Ref<engine::GameObject> shopButton;
  engine::Ref<engine::GameObject> dressUpSceneButtonSprite;
  engine::Ref<engine::GameObject> guildEventButton;

  // The bar of the hub scene on screen (the last one woken); the level gate's message window is
  // its levelShortageWindow.
  static inline engine::Ref<Header> instance;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateLife(ui::Label* label);
  void UpdateDiamond();
  void UpdateCatNum();
  void UpdateShop() {}
  void InitLife() {}

  // ---- button operations (HeaderButtons.cpp)
  void OpenLifePointBuyWindow();
  void OpenShopWindow();
  void OpenDiamondShopWindow();
  void OpenCoinShopWindow();
  void OpenFurnitureShopWindow();
  void OpenDressUpWindow();
  void OpenEventWindow();
  void OpenWeeklyEventWindow();
  void OpenBattleEventWindow();
  void OpenGuildEventWindow();
  void OpenRaceWindow();
  void SetDifficultWorld();
  void SetHideHeaderObject();
  void SetRankingToStage();
  // The level gate with the decimal level of a button's parameter, message shown ("CheckLevel").
  void CheckLevelText(std::string level);
  void PlaySpecialAd(std::string indexString);

  // The level gate: true unless the player is new (newUser 1) and below `level`; a refusal with
  // `window` (the one-argument form: true) opens the level-shortage message of the bar on screen.
  static bool CheckLevel(int32_t level, bool window = true);
  // The player has hidden hideHeaderObjectList: the stored "HideHeaderFlagKey" (default 0) is 1.
  static bool HideHeaderFlag();
  static void SetHideHeaderFlag(bool value);

  // ---- first frame (HeaderFirstFrame.cpp)
  void InitSceneObject();
  void InitDifficultButton(bool cage);
  void InitHideHeaderObject();
  void CheckCircleRotationAndFinger();

  // ---- per-frame checks (HeaderButtons.cpp)
  void UpdateEventWindow();
  void UpdateWeeklyEventWindow();
  void UpdateBattleEventWindow();
  void UpdateGuildEventWindow();
  void UpdateRaceWindow();
  void UpdateDifficultButton();

  // Every start-open static back to false (registered as a world reset).
  static void ResetStatics();

  const engine::MessageTable& Messages() const override;

  // "MM:SS" of whole seconds, minutes uncapped (7,200 s read "120:00").
  static std::string MinutesText(float seconds);
  // "HH:MM:SS" with the hours wrapping at 60 (64 hours read "04:00:00").
  static std::string HoursText(float seconds);

 private:
  void StartStarterPackOffer();
  bool InCage() const;
  // Whether the server shows the offer wall at that placement.
  static bool OfferWallShown(DiamondShop::TapjoyPlace place);
  // Opens an event's window unless a map window is open or its information has not arrived.
  void OpenEventWindowOf(EventWindowBase* manager, FingerPrefs::FingerType hint);
  // The back-key flag, the back key and the start-open request of one event window.
  void UpdateEventWindowOf(EventWindowBase* manager, bool& backKeyFlag, bool& startOpen, int32_t eventId,
                           void (Header::*open)());
};

namespace shell {

// Builds a complete header bar under `uiRoot` (a hub scene's UI root) and returns its component.
Header* BuildHeader(engine::GameObject* uiRoot);

}  // namespace shell
