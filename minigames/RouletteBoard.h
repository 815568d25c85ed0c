#pragma once
// The round prize board both roulettes share: segments laid out as wedges from a template, the
// drop-in of board, pointer and icons, the spin that slows to rest at an angle computed from the
// draw, the pointer's kick at each segment change, the prize window, the close animation and the
// flat/tilted view switch. What the segments are, how a spin starts and what the prize pays are
// the roulette's own (the virtual steps below).
//
// Angles: the board's angle is its rotation about the axis facing the viewer, in degrees,
// counter-clockwise positive, 0 <= angle < 360; a spin lowers it. The fraction of the circle under
// the pointer (at the top) is d = 1 - angle / 360 (angle 0 read as 360).

#include <cstdint>
#include <functional>
#include <vector>

#include "cage/CatManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/RouletteTarget.h"
#include "shell/MessageWindow.h"
#include "tween/EaseType.h"
#include "ui/Label.h"

class RouletteBoard : public engine::Component {
 public:
  static constexpr float FallTime = 2.0f;
  static constexpr float FallTop = 400.0f;
  static constexpr float FallDelay = 0.1f;

  // ---- tuning (scene-set)
  float rotSpeed = 20;
  float rotSpeedBuff = 20;
  float minusSpeed = -0.1f;
  float rotFrame = 300;
  float fingerTime = 0.2f;
  float fingerMove = 25;
  float timeMin = 0.05f;
  float moveMin = 10;
  float distance = 65;
  engine::Vector3 board3DRot{66, 0, 0};
  engine::Vector3 cat3DPos{0, -62, -1000};
  engine::Vector3 cat2DPos{0, -145, -1000};
  engine::Vector3 finger3DPos{-6, 60, 0};
  engine::Vector3 finger2DPos{-6, 220, 0};
  engine::Vector3 baloon3DPos{0, -155, 0};
  engine::Vector3 baloon2DPos{0, -250, 0};

  // ---- scene objects
  engine::Ref<engine::GameObject> board;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<RouletteTarget> targetBase;
  engine::Ref<CatManager> catIconSprite;
  engine::Ref<engine::GameObject> baloon;
  engine::Ref<ui::Label> baloonLabel;
  engine::Ref<engine::BoxCollider> startButtonCollider;
  engine::Ref<engine::GameObject> activeFalseObject;
  engine::Ref<engine::GameObject> fillterPanelObject;
  engine::Ref<ui::Label> rouletteButtonLabel;
  engine::Ref<MessageWindow> loginWindow;
  engine::Ref<MessageWindow> getItemWindow;
  engine::Ref<ui::Sprite> getItemSprite;
  engine::Ref<ui::Label> getItemNumLabel;
  engine::Ref<MessageWindow> getItemWindowfirst;

  // ---- spin state
  std::vector<engine::Ref<RouletteTarget>> targetList;
  int32_t targetNo = 0;
  int32_t prizeNo = 0;
  float randomPercentage = 0;
  float rotPrizeZ = 0;
  float rotTotal = 0;
  bool minusStart = false;
  bool RouletteFlag = false;
  bool rouletteOkFlag = false;
  bool createFlag = false;
  int32_t fallCount = 0;
  float fingerRotZ = 0;

  // A uniform number from 0 to 1 (scripted in tests).
  std::function<float()> randomValue;

  RouletteBoard();

  bool rouletteFlag() const { return RouletteFlag; }
  void SetRouletteFlag(bool value);

  // The board's angle as the spin keeps it.
  float BoardAngle() const { return boardAngle_; }
  void SetBoardAngle(float angle);

  void CatStart();
  void EndAnime();
  void Change3D();
  void FallTweenEnd();
  void ReturnFinger();
  void EndFinish();

  float GetEqualPercentage(float defaultValue) const;
  static double ToRoundDown(double dValue, int32_t iDigits);
  // The span [begin, end] of segment k, as drawn (end 1 for the last).
  std::pair<float, float> Span(size_t k) const;

 protected:
  // Shows the group and filter, turns the board back to 0 and builds (or re-drops) a board.
  void OpenBoard(int32_t rouletteNum);
  void CreateTarget(int32_t rouletteNum);
  void FallTween(engine::GameObject* target, float delay, tween::EaseType easeType);
  // Every frame: the start area, and the spin step while a spin runs.
  void UpdateBoard();
  void ShowStartArea();

  virtual size_t SegmentCount() const = 0;
  virtual float SegmentPercentage(size_t k) const = 0;
  virtual bool EqualMode() const = 0;
  virtual bool& Board3DFlag() = 0;
  // Rebuilds the segment list of a board from the roulette's table (when it has rows).
  virtual void BuildSegments(int32_t rouletteNum) = 0;
  virtual void DecorateTarget(RouletteTarget& target, size_t k) = 0;
  // The part of a spin start that differs (spin counts, waits).
  virtual void OnSpinStart() {}
  // At the stop, before the prize window.
  virtual void OnStop() {}
  virtual void EnterItem() = 0;
  virtual void GetItem(bool sceneLoadFlag) = 0;

  const engine::MessageTable& BoardMessages() const;

 private:
  void SpinStep();
  void FingerKick();
  void SetScale(size_t k, float factor);

  float boardAngle_ = 0;
  engine::Vector3 templateItemScale_{1, 1, 1};
};
