#pragma once
// Rearranges a screen when banners are switched off: it moves itself to newPosition and shifts the
// screen's listed objects by the same offset (the cage shifts its furniture and hamsters by
// differencePos when success is set). Once the ads are ready and the placement list has been
// asked, it has the app-wide manager apply the banner setting, once.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BannerAdBalance : public engine::Component {
 public:
  engine::Vector3 newPosition;
  std::vector<engine::Ref<engine::GameObject>> moveObjectList;
  engine::Ref<engine::GameObject> iPhoneBalanceObject;
  bool success = false;  // the layout was moved for banners off
  engine::Vector3 differencePos;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine WaitForAds();
};
