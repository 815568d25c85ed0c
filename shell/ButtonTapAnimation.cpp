/*
 * Swaps the animator's controller to play a button's two animations. OnValidate does the wiring:
 * it finds or adds the animator, registers the two controllers and loads them. Input messages then
 * end in Press or Release, and tapEnable makes these two alternate, so repeated messages of one
 * kind play nothing more.
 */
#include "shell/ButtonTapAnimation.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "shell/Resources.h"

namespace {

// A one-state animation that plays once.
std::shared_ptr<engine::AnimatorController> OneShot(const std::string& name, const std::string& state, float length) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  engine::AnimatorState s;
  s.name = state;
  s.length = length;
  controller->states.push_back(s);
  return controller;
}

}  // namespace

void ButtonTapAnimation::RegisterAnimations() {
  // An animation already in the store is kept; the built one only fills a gap, so calling this
  // again changes nothing.
  if (!engine::Assets::Load<engine::AnimatorController>(DownAnimationPath)) {
    engine::Assets::Register(DownAnimationPath, OneShot("ButtonDownAnimation", "ButtonDown", 0.1f));
  }
  if (!engine::Assets::Load<engine::AnimatorController>(TapAnimationPath)) {
    engine::Assets::Register(TapAnimationPath, OneShot("ButtonTapAnimation", "ButtonTap", 0.25f));
  }
}

void ButtonTapAnimation::OnValidate() {
  set = false;
  transform().SetLocalScale(engine::Vector3::one());
  anim = gameObject()->GetComponent<engine::Animator>();
  if (!anim) anim = gameObject()->AddComponent<engine::Animator>();
  // Registering comes before the loads below, so that the built animations are there to be found.
  RegisterAnimations();
  tapAnim = Resources::Load<engine::AnimatorController>(TapAnimationPath);
  downAnim = Resources::Load<engine::AnimatorController>(DownAnimationPath);
}

void ButtonTapAnimation::OnEnable() {
  // An enabled button starts with no controller, so nothing plays until a press.
  if (anim) anim->SetController(nullptr);
}

void ButtonTapAnimation::OnPress(bool isDown) {
  if (isDown) {
    Press();
  } else {
    Release();
  }
}

void ButtonTapAnimation::OnHover(bool isOver) {
  // Only the pointer leaving matters; entering the button plays nothing.
  if (!isOver) Release();
}

void ButtonTapAnimation::Press() {
  // Without the animator and both animations a press is ignored and tapEnable stays false, so no
  // release follows either.
  if (!Ready() || tapEnable) return;
  anim->SetController(nullptr);
  anim->SetController(downAnim);
  tapEnable = true;
}

void ButtonTapAnimation::Release() {
  // One tap can bring both OnPress(false) and OnClick; the first clears tapEnable and the second
  // stops here.
  if (!Ready() || !tapEnable) return;
  anim->SetController(nullptr);
  anim->SetController(tapAnim);
  tapEnable = false;
}

const engine::MessageTable& ButtonTapAnimation::Messages() const {
  // The keys are the names by which messages reach these methods; the base component's table is
  // passed along with them.
  static const engine::MessageTable table({{"OnPress", &ButtonTapAnimation::OnPress},
                                           {"OnClick", &ButtonTapAnimation::OnClick},
                                           {"OnDragOut", &ButtonTapAnimation::OnDragOut},
                                           {"OnHover", &ButtonTapAnimation::OnHover}},
                                          Component::Messages());
  return table;
}
