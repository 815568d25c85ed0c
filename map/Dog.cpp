/*
 * Drives a small sprite through a table of actions, each with an entry function and a per-frame
 * function indexed by ActionType. Start fills both tables, then picks a scene step by the active
 * scene's name and, in the scenes it knows, a first action. SetActionType runs an action's entry;
 * Update runs the scene step and then the current action's step, and either of them may switch the
 * action. The tables have to be filled before SetActionType is called, because an empty entry is
 * silently skipped.
 */
#include "map/Dog.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "map/WorldManager.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {

using tween::EaseType;
using A = Dog::ActionType;

constexpr float kComboShown = 2.0f;  // seconds before the fade
constexpr float kFadeRate = 2.0f;    // alpha per second
// Largest extra height of a bob: the layer's y scale runs between 1 and 1.05.
constexpr float kBob = 0.05f;

size_t Index(A type) { return static_cast<size_t>(type); }

}  // namespace

std::string Dog::StageIconName(int32_t stageNumber) {
  // Padding is done on the bare digits and the sign is added last: 7 gives "007", -5 gives "-005"
  // and 1234 stays as it is.
  std::string digits = std::to_string(stageNumber < 0 ? -stageNumber : stageNumber);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return (stageNumber < 0 ? "-" : "") + digits;
}

void Dog::SetLayerScale(const engine::Vector3& scale) {
  if (animationLayer) animationLayer->transform().SetLocalScale(scale);
}

void Dog::SetSpriteName(const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

std::string Dog::SpriteName() const { return sprite ? sprite->spriteName() : std::string(); }

void Dog::BuildTables() {
  actionRunList[Index(A::None)] = [this] {
    SetSpriteName("hamster_1");
    // None hides the mascot by scale alone; the next SetActionType puts the scale back to one
    // before its entry step.
    SetLayerScale(engine::Vector3::one() * 0.00001f);
  };
  actionUpdateList[Index(A::None)] = [] {};
  actionRunList[Index(A::Neutral)] = [this] {
    animationTimer = 0;
    SetSpriteName("hamster_1");
  };
  actionUpdateList[Index(A::Neutral)] = [this] {
    animationTimer += engine::Time::deltaTime();
    // The absolute sine peaks six times a second, first at 1/12 s with a y scale of 1.05.
    SetLayerScale({1, 1 + kBob * std::abs(std::sin(6 * std::numbers::pi_v<float> * animationTimer)), 1});
  };
  actionRunList[Index(A::StageSelectNeutral)] = [this] {
    animationTimer = 0;
    SetSpriteName("frame_6_9");
  };
  actionUpdateList[Index(A::StageSelectNeutral)] = [this] {
    animationTimer += engine::Time::deltaTime();
    // One second is a full sine period here, so taking 1 off the timer causes no jump in the bob.
    if (animationTimer > 1) animationTimer -= 1;
    SetLayerScale({1, 1 + kBob * std::abs(std::sin(2 * std::numbers::pi_v<float> * animationTimer)), 1});
  };
  actionRunList[Index(A::Walk)] = [this] {
    animationTimer = 0;
    SetSpriteName("hamster_7");
  };
  actionUpdateList[Index(A::Walk)] = [this] {
    // The timer runs at double speed and wraps at 1, so the two pictures swap about every quarter
    // of a second.
    animationTimer += 2 * engine::Time::deltaTime();
    if (animationTimer > 1) animationTimer -= 1;
    SetSpriteName(animationTimer > 0.5f ? "hamster_3" : "hamster_7");
  };
  actionRunList[Index(A::ComboAction)] = [this] { ComboEntry(); };
  actionUpdateList[Index(A::ComboAction)] = [this] {
    animationTimer += engine::Time::deltaTime();
    if (animationTimer <= kComboShown || !sprite) return;
    // From full opacity this takes half a second, so a combo lasts about 2.5 seconds unless it is
    // triggered again.
    sprite->SetAlpha(sprite->alpha() - kFadeRate * engine::Time::deltaTime());
    if (sprite->alpha() <= 0) SetActionType(A::None);
  };
}

void Dog::ComboEntry() {
  animationTimer = 0;
  // The picture left by the last action chooses the next: hamster_1, 2, 4, 6, then a random one.
  // None leaves hamster_1, so a combo from the hidden state also slides in from the offset.
  const std::string picture = SpriteName();
  engine::GameObject* self = gameObject();
  if (picture == "hamster_1") {
    SetSpriteName("hamster_2");
    const engine::Vector3 at = transform().localPosition();
    tween::Tween::MoveFrom(self, tween::Options::Make("position", at + engine::Vector3{200, -200, 0}, "islocal", true,
                                                      "time", 0.7f, "easetype", EaseType::easeInOutBack));
  } else if (picture == "hamster_2") {
    SetSpriteName("hamster_4");
  } else if (picture == "hamster_4") {
    SetSpriteName("hamster_6");
  } else {
    SetSpriteName("hamster_" + std::to_string(engine::Random::Range(1, 8)));
  }
  tween::Tween::ScaleFrom(self, tween::Options::Make("scale", engine::Vector3{1.1f, 1.1f, 1}, "islocal", true, "time",
                                                     0.3f, "easetype", EaseType::easeInOutBack));
}

void Dog::SetActionType(ActionType type) {
  if (type < A::None || type >= A::Max) {
    Debug::LogWarning("Dog: no action " + std::to_string(static_cast<int32_t>(type)));
    return;
  }
  actionTypeValue = type;
  if (sprite) sprite->SetAlpha(1);
  SetLayerScale(engine::Vector3::one());
  // The entry step comes last so that it can override the opacity and scale just reset, as None
  // does with its tiny scale.
  if (actionRunList[Index(type)]) actionRunList[Index(type)]();
}

// The number is cast unchecked; SetActionType turns away values such as -1 or 5 with a warning.
void Dog::SetActionTypeNumber(int32_t type) { SetActionType(static_cast<ActionType>(type)); }

void Dog::Awake() { instance = this; }

void Dog::Start() {
  BuildTables();
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  if (scene == "StageSelect000") {
    sceneUpdate = [this] { FollowStageIcon(); };
    SetActionType(A::StageSelectNeutral);
    if (stageIconCamera) {
      transform().SetPosition(stageIconCamera->transform().position());
      engine::Vector3 local = transform().localPosition();
      local.z = 0;
      transform().SetLocalPosition(local);
    }
  } else if (scene == "Stage" || scene == "Endress" || scene == "Classic") {
    sceneUpdate = [] {};
    SetActionType(A::None);
  } else {
    sceneUpdate = [] {};  // stays Neutral without its entry step: the bobbing runs
  }
}

void Dog::FollowStageIcon() {
  const int32_t stage = WorldManager::GetStageNumber();
  if (stage != currentStage) {
    currentStage = stage;
    currentStageIcon = engine::GameObject::Find(StageIconName(stage));
  }
  if (!currentStageIcon) return;
  const engine::Vector3 icon = currentStageIcon->transform().position();
  // Each frame covers a tenth of the remaining way, capped at 0.1 units: with 3 units left the
  // step of 0.3 is cut to 0.1, with 0.5 left it is 0.05.
  engine::Vector3 step = (icon + IconOffset - transform().position()) * StepRate;
  const float length = step.magnitude();
  if (length > MaxStep) step = step * (MaxStep / length);
  movePosition = step;
  transform().SetPosition(transform().position() + step);
  const float distance = (icon - transform().position()).magnitude();
  if (actionTypeValue == A::StageSelectNeutral && distance > ArriveDistance) {
    SetActionType(A::Walk);
  } else if (actionTypeValue == A::Walk && distance <= ArriveDistance) {
    SetActionType(A::StageSelectNeutral);
  }
}

void Dog::Update() {
  if (sceneUpdate) sceneUpdate();
  const auto& step = actionUpdateList[Index(actionTypeValue)];
  if (step) step();
}

const engine::MessageTable& Dog::Messages() const {
  static const engine::MessageTable table({{"SetActionType", &Dog::SetActionTypeNumber}}, Component::Messages());
  return table;
}
