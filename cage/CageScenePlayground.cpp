// The playground's dressable hamsters: one animated model per dressable kind, with an animator
// child per motion (named after the motion), the dress part pictures of the three types, and the
// model's own copies of the hurdle and swing pictures.

#include <memory>
#include <string>

#include "cage/CageManager.h"
#include "cage/CageSceneParts.h"
#include "shell/ScenePrefab.h"
#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "engine/media/AnimatorController.h"
#include "toolkit/basic/EnumMembers.h"
#include "ui/Panel.h"

namespace cage {
namespace {

using engine::GameObject;
using M = CatManager::MotionType;

// Motions whose clip repeats while the motion lasts; the others play once and hold.
bool LoopingMotion(M motion) {
  switch (motion) {
    case M::Walk:
    case M::Run:
    case M::Eat:
    case M::DrinkWater:
    case M::Sleep:
    case M::Wheel:
    case M::Swing:
    case M::Stroke:
    case M::Scratch:
    case M::None:
    case M::FatNone:
    case M::FatWalk:
    case M::Catch: return true;
    default: return false;
  }
}

// One state named after the motion, its clip a second long.
std::shared_ptr<const engine::AnimatorController> MotionClip(const std::string& motion, bool loop) {
  auto controller = std::make_shared<engine::AnimatorController>("HamsterAnimation/" + motion);
  controller->states.push_back({motion, 1.0f, loop, 1.0f, "", {}});
  return controller;
}

}  // namespace

void BuildPlayground(GameObject* cage, CageManager* c, engine::Camera* camera) {
  for (int32_t kind : HamsterAnimation::DressHamsterNoList) {
    GameObject* go = GameObject::Create("HamsterAnimation" + std::to_string(kind), cage);
    go->SetActive(false);
    auto* model = go->AddComponent<HamsterAnimation>();
    model->cageManager = c;
    model->camera = camera;
    model->catNo = kind;
    model->identityNo = 0;
    model->boxCollider = shell::AddTouchBox(go, 120, 120, 1);
    model->panel = go->AddComponent<ui::Panel>();
    GameObject* scale = GameObject::Create("Scale", go);
    model->animationScaleObject = scale;
    model->animationNormalObject = GameObject::Create("Normal", scale);
    model->catSprite = shell::MakeSprite("Sprite", scale, {}, "", 120, 120);
    for (int32_t n = 0; n < static_cast<int32_t>(M::Max); ++n) {
      const auto motion = static_cast<M>(n);
      const std::string name = toolkit::EnumToString(motion);
      GameObject* motionObject = GameObject::Create(name, scale);
      motionObject->SetActive(false);
      shell::MakeSprite("Body", motionObject, {}, "hamster_anim_" + std::to_string(kind) + "_" + name, 120, 120);
      motionObject->AddComponent<engine::Animator>()->SetController(MotionClip(name, LoopingMotion(motion)));
    }
    DressParts(scale);
    // The furniture copies ride on the motions that show them, so they are drawn only then.
    GameObject* hurdle = scale->FindChild(toolkit::EnumToString(M::Hurdle));
    model->hurdleSprite1 = shell::MakeSprite("HurdleBack", hurdle, {}, "", 140, 60);
    model->hurdleSprite2 = shell::MakeSprite("HurdleFront", hurdle, {}, "", 140, 60);
    GameObject* swing = scale->FindChild(toolkit::EnumToString(M::Swing));
    model->swingSprite1 = shell::MakeSprite("SwingSeat", swing, {}, "", 120, 140);
    model->swingSprite2 = shell::MakeSprite("SwingRoof", swing, {}, "", 140, 40);
    model->swingSprite2->transform().SetLocalPosition({0, 80, 0});
    c->hamsterAnimationList.push_back(model);
  }
}

}  // namespace cage
