#pragma once
// A pop-up menu that unfolds from a gear button: its entries slide out from the gear's place and
// fade in along authored curves while the gear sprite turns, and fold back the same way. The
// unfold progress `alpha` moves between 0 (folded) and 1 (open) at 1 / gearTime per second, so
// opening again while folding reverses the motion from where it stands.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/AnimationCurve.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class GearSetting : public engine::Component {
 public:
  struct GearComponent {
    bool activeChange = true;          // the entry's object is hidden while folded
    bool nonPreviousPosChange = true;  // takes the next authored place in list order
    engine::Ref<engine::GameObject> target;
    engine::Ref<ui::Sprite> sprite;
    engine::Ref<ui::Sprite> spriteSub;
    engine::Ref<ui::Label> label;
    ui::AnimationCurve posCurve;   // over the progress 0 … 1: distance share and opacity
    ui::AnimationCurve sclXCurve;  // added to a scale of 1
    ui::AnimationCurve sclYCurve;
    engine::Vector3 pos;  // the authored local place, taken on the first frame
  };

  engine::Ref<ui::Sprite> gearSprite;
  std::vector<GearComponent> gearComponentList;
  float gearTime = 0;                       // scene-set: seconds of a full unfold or fold
  engine::Ref<engine::GameObject> fillter;  // touch-blocking cover shown while open
  engine::Vector3 gearSpriteRot;            // the gear sprite's authored rotation (Euler degrees)
  engine::Vector3 pos;                      // kept for the scenes; nothing reads it
  float alpha = 1;                          // unfold progress
  bool openFlag = false;

  // A toggle bound to the gear button; answers the new state.
  bool Open();
  // Folds the menu; the filter is left as it is.
  void Close() { openFlag = false; }

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void Folded();
  void Layout();
  void TurnGear();
  float Step();
  bool gearTimeWarned_ = false;
};
