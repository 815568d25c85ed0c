#pragma once
// The map's page-jump panel: one button per page showing the page number and how many of its
// stages have three stars; a tap glides the map camera to that page. The panel's toggle button
// shows while the map moves and hides one second after it stops.

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

class MoveMapButton;

class MoveMap : public engine::Component {
 public:
  static constexpr float DiffY = 90.0f;
  static constexpr float TouchDispTime = 1.0f;

  engine::Ref<engine::GameObject> bgCamera;
  engine::Ref<MoveMapButton> moveMapButton;  // the template
  engine::Ref<ui::PositionTween> tweenPosition;
  engine::Ref<ui::ScaleTween> tweenScale;
  engine::Ref<ui::Sprite> filter;
  bool move = false;
  float goalPosY = 0;
  float moveSpeed = 4000.0f;
  bool init = false;
  bool disp = false;
  bool touchDisp = false;
  float touchDispTimer = 0;
  engine::Vector3 bgCameraPrevPos;

  // Builds one button per page: `limitStageNo` pages of `stageNum` stages in a world of
  // `stageTotal` stages.
  void Create(int32_t limitStageNo, int32_t stageNum, int32_t stageTotal);
  void ClickButton(int32_t mapNum);
  void Disp();
  void DispChange(bool show);
  void DispFinish();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void HideToggle();
};

class MoveMapButton : public engine::Component {
 public:
  engine::Ref<MoveMap> moveMap;
  engine::Ref<ui::Label> mapNumLabel;
  engine::Ref<ui::Label> maxNumLabel;
  int32_t mapNum = 1;

  void Click();
  const engine::MessageTable& Messages() const override;
};
