#pragma once
// The button that offers a rewarded video for one kind of need (lives, stamina, illness). Every
// watched video adds a step to the kind's counter in the save record; the info window shows the
// counter as a gauge that fills smoothly, and a full gauge grants the item (one life-up unless the
// scene says otherwise), resets the counter and closes the window. Each watched video is logged to
// the server's activity log.
//
// Several buttons can share a screen: the one whose kind was opened last (CurrentHeartType)
// drives the shared info window. A reward is handled one frame after it arrives.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "playerdata/DiamondShop.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class VidoraButton : public engine::Component {
 public:
  using HeartType = DiamondShop::HeartType;

  static HeartType CurrentHeartType;  // the kind whose info window was opened last
  static bool AnimationFlag;          // the gauge is filling towards full
  static bool VideoPlaying;

  // Gauge change per frame: a full step of 1 in 120 frames.
  static constexpr float HeartSpeed = 1.0f / 120.0f;
  static constexpr int LoadPointMax = 3;
  static constexpr int LoadPointFrame = 20;

  engine::Ref<engine::GameObject> buttonObject;
  engine::Ref<MessageWindow> loadWindow;
  engine::Ref<MessageWindow> getItemWindow;
  engine::Ref<ui::Sprite> getItemSprite;
  bool cageHideButton = true;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  BuyDiamondButton::ItemType dispItemType = BuyDiamondButton::ItemType::Max;
  HeartType heartType = HeartType::Life;
  BuyDiamondWindow::Category category = BuyDiamondWindow::Category::LifeUp;
  int itemNum = 1;
  engine::Ref<ui::Sprite> heartSpriteNameSprite;
  engine::Ref<ui::Sprite> heartFrameSpriteNameSprite;
  bool frameTransparent = false;
  engine::Ref<MessageWindow> infoWindow;
  engine::Ref<ui::Sprite> heartSprite;
  engine::Ref<ui::Sprite> heartFrameSprite;
  engine::Ref<ui::Label> titleLabel;
  engine::Ref<ui::Label> infoLabel;
  engine::Ref<ui::Label> restNumLabel;
  std::string titleLabelKey = "655";
  std::string infoLabelKey = "276";
  float heartPercent = 0;
  float heartDispPercent = 0;
  engine::Ref<engine::GameObject> animationFilter;
  int loadCount = 0;
  float loadWindowTime = 0;
  bool resultTouchMessageOnly = false;
  bool resultTouchMessageGetItemOnly = false;
  engine::Ref<TouchMessage> resultTouchMessage;
  bool rouletteFlag = false;
  bool getMediationReward = false;
  bool videoStarted = false;  // this button asked for the video now playing (runtime)

  void OnClick();
  void Show();
  void GetMediationReward();
  void OpenInfo();
  void GetItem();
  void SendActionCategoryHistory(int actionCategory);
  void SendActionCategoryHistory(std::string actionCategory);
  void RouletteOperation();
  void OnVideoFinished(bool ad_was_shown);
  void VideoPlay(bool play);
  void ResultTouchMessageAction();

  void Start() override;
  void Update() override;

  static void Reset();

  const engine::MessageTable& Messages() const override;

 private:
  void UpdateButton();
  void UpdateLoadWindow();
  void UpdateGauge();
  void UpdateSprites();
};
