#pragma once
// The map mascot: a small animated sprite that walks after the icon of the current stage on the
// stage select scene and bobs while it rests there; in the puzzle scenes it is hidden and can pop
// up with a short combo animation. Each action has an entry step and a per-frame step, held in
// two tables; a per-scene step runs before the action's step every frame. Nothing in the game
// switches it to the combo action: actionType is the handle of scene bindings and animation
// events.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class Dog : public engine::Component {
 public:
  enum class ActionType : int32_t { None = 0, Neutral, StageSelectNeutral, Walk, ComboAction, Max };

  // The mascot aims this far right of and above the icon.
  static constexpr engine::Vector3 IconOffset{0.15f, 0.15f, 0};
  static constexpr float StepRate = 0.1f;  // of the remaining way per frame
  static constexpr float MaxStep = 0.1f;   // world units per frame
  static constexpr float ArriveDistance = 0.01f;

  static inline engine::Ref<Dog> instance;

  ActionType actionTypeValue = ActionType::Neutral;
  std::array<std::function<void()>, static_cast<size_t>(ActionType::Max)> actionRunList;
  std::array<std::function<void()>, static_cast<size_t>(ActionType::Max)> actionUpdateList;
  std::function<void()> sceneUpdate;
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<engine::GameObject> animationLayer;
  float animationTimer = 0;
  int32_t currentStage = -1;
  engine::Ref<engine::GameObject> currentStageIcon;
  engine::Vector3 movePosition;
  engine::Ref<engine::GameObject> stageIconCamera;

  ActionType actionType() const { return actionTypeValue; }
  // Stores the action, makes the mascot opaque at its own scale and runs the action's entry step.
  void SetActionType(ActionType type);

  // The name of the object that stands for a stage's icon: the number with at least three digits.
  static std::string StageIconName(int32_t stageNumber);

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void BuildTables();
  void FollowStageIcon();
  void ComboEntry();
  void SetLayerScale(const engine::Vector3& scale);
  void SetSpriteName(const std::string& name);
  std::string SpriteName() const;
  // The scene binding's form: the action by its number.
  void SetActionTypeNumber(int32_t type);
};
