#pragma once
// The stars of the result window: up to three stars pop in one second apart inside a frame that
// bounces in; stars that improve on the stage's previous best are also ready as cyan copies that
// fly off when the stage flow starts them.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class StarBase;

class StarManager : public engine::Component {
 public:
  engine::Ref<StarBase> starBase;
  engine::Ref<StarBase> newStarBase;
  engine::Ref<engine::GameObject> starFrame;
  engine::Ref<ui::Sprite> starFrameBase;
  std::vector<engine::Ref<StarBase>> starList;
  std::vector<engine::Ref<StarBase>> newStarList;
  std::vector<engine::Ref<ui::Sprite>> starLFrameist;
  int32_t starTotal = 0;
  int32_t prevStarTotal = 0;
  bool newStarFlag = false;
  engine::Vector3 pos;
  engine::Vector3 rot;
  float starDiray = 1.0f;
  float starTimer = 0;
  float wakuTimer = 0;
  int32_t starCount = 0;

  void InitStar(int32_t starTotal, int32_t prevStarTotal);
  void StartNewStarTween();
  void UpdateStar();
  void Update() override { UpdateStar(); }

  const engine::MessageTable& Messages() const override;

 private:
  void SetTweens();
};
