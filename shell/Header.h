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
// On its first frame it decides which of its buttons the player sees (HeaderSceneObjects.cpp);
// its button operations open the shops, the event windows and the worlds (HeaderButtons.cpp);
// CheckLevel is the level gate other screens use for new players.
//
// A hub scene gets a complete bar from BuildHeader(uiRoot) (HeaderPrefab.cpp): every label,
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

class BuyDiamondButton;
class CircleRotation;
class DiamondShop;
class EventWindowBase;
class HelpManager;
class NoLifeWindow;
class TouchMessage;
namespace Quill::Android::Analytics {
class AnalyticsButton;
}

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

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateLife(ui::Label* label);
  void UpdateDiamond();
  void UpdateCatNum();
  void UpdateShop() {}
  void InitLife() {}

  // "MM:SS" of whole seconds, minutes uncapped (7,200 s read "120:00").
  static std::string MinutesText(float seconds);
  // "HH:MM:SS" with the hours wrapping at 60 (64 hours read "04:00:00").
  static std::string HoursText(float seconds);

 private:
  void StartStarterPackOffer();
  bool InCage() const;
};

// Builds a complete header bar under `uiRoot` (a hub scene's UI root) and returns its component.
Header* BuildHeader(engine::GameObject* uiRoot);
