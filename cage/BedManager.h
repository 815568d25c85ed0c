#pragma once
// The bed: a fat hamster sleeps in it; it squashes while someone sleeps and sounds about once a
// second.

#include "cage/FurnitureManager.h"
#include "ui/PropertyTweens.h"

class BedManager : public FurnitureManager {
 public:
  engine::Ref<ui::ScaleTween> tweenScale;  // the squash, looping while enabled
  float sePlayTime = 0;

  void Update() override;

  // A hamster goes to bed: the squash runs and the bed sounds.
  void Reset();
  // The last hamster left: the squash stops at full size.
  void End();
};
