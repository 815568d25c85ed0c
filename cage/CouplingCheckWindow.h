#pragma once
// The breeding window of the cage: the pair with the choice of wait time and birth chance, the
// remaining time of a running wait with its gauge, the footer and the offer that shortens it, the
// birth button, and the birth scene (heart pulses, the baby appearing, its naming).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "playerdata/SaveRows.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class BreathMove;
class BuyDiamondButton;
class CatIcon;
class CatManager;
class CatSelectWindow;
class NameInputWindow;

class CouplingCheckWindow : public engine::Component {
 public:
  CouplingCheckWindow();
  // Copies for Instantiate; defined where the referenced types are complete.
  CouplingCheckWindow(const CouplingCheckWindow& other);
  ~CouplingCheckWindow() override;

  static constexpr float distanceAfterCatX = 190;
  static constexpr float HeartScaleTime = 0.2f;
  static constexpr float MultipleScale = 2;
  static constexpr int32_t HeartScaleNum = 3;

  // One option slot of the choice view.
  struct MagniTime {
    engine::Ref<ui::Sprite> frameSprite;
    engine::Ref<ui::Label> timeLabel, magniLabel;
  };

  // ---- scene settings
  engine::Ref<CatSelectWindow> catSelectWindow;
  engine::Ref<MessageWindow> window;
  engine::Ref<ui::Label> titleLabel;
  engine::Ref<CatManager> iconLeftSprite, iconRightSprite, babyIconSprite, afterLeftSprite, afterRightSprite;
  engine::Ref<ui::Label> catLeftNameLabel, catRightNameLabel, afterLeftNameLabel, afterRightNameLabel;
  engine::Ref<engine::GameObject> catObject, babyCatObject, afterLeftCatObject, afterRightCatObject, textObject,
      parameterObject, nextObject, buyShortObject, finishButtonObject, fillterObject, babyFooterObject;
  engine::Ref<engine::GameObject> heartObject;
  engine::Ref<ui::Sprite> heartSprite;
  engine::Ref<BreathMove> heartBreathMove;
  engine::Ref<engine::ParticleSystem> flutteringParticle;
  engine::Ref<ui::Label> bornLabel;
  engine::Ref<ui::Sprite> gaugeSprite;
  engine::Ref<ui::Label> restTimeLabel, buyShortTitleLabel, buyShortButtonLabel;
  engine::Ref<BuyDiamondButton> buyShortButton;
  engine::Ref<ui::Label> restTimeLabelFooter;
  engine::Ref<ui::Sprite> babyIconSpriteFooter;
  engine::Ref<ui::Label> timeTitleLabel;
  engine::Ref<NameInputWindow> babyCatNameInputWindow;
  std::vector<MagniTime> magniTimeList;

  // ---- state
  std::optional<Tbl_User_Item> catLeftData, catRightData;
  engine::Vector3 defaultPos, defaultScaleHeartObject = engine::Vector3::one(), pos;
  float defaultAlpha = 1;
  bool bornBabyAnimation = false;
  int32_t heartScaleNum = 0;
  int32_t magniIndex = 0;
  // The newborn's kind and copy number while the birth scene runs.
  int32_t babyCatNo = -1, babyIdentityNo = -1;
  bool babyBorn = false;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void Open(int32_t leftCatNo, int32_t leftIdentityNo, float leftScale, int32_t rightCatNo, int32_t rightIdentityNo,
            float rightScale, bool choice);
  void UpdateMagniTime();
  void SetMagniTime(const std::string& index);
  // The chosen option's hours and percent into the save record, saved.
  void SaveMagni();
  void StartBabyAnimation(int32_t catNo, int32_t identityNo, float scale, CatIcon* left, CatIcon* right, bool isNew,
                          bool born);
  void HeartScaleTween();
  void BabyScaleTween();
  void SetFinishButton();
  void BornBaby();
  void OpenBabyCatNameInput();

  // Hours, minutes and seconds of a remaining time, each modulo 60 with two digits.
  static std::string RestTimeText(float seconds);
  // The shortening's diamond price for a remaining time.
  static int32_t ShorteningPrice(float restSeconds);

 private:
  void UpdateWaiting(bool noTimer);
};
