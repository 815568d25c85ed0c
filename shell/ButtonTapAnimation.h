#pragma once
// A button's press and release animations: each press plays the press animation once, and the
// release that follows it (finger up, click, pointer or drag leaving the button) the release
// animation once. The two animations ship as "Anime/ButtonDownAnimation" and
// "Anime/ButtonTapAnimation".

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"

class ButtonTapAnimation : public engine::Component {
 public:
  static constexpr const char* TapAnimationPath = "Anime/ButtonTapAnimation";
  static constexpr const char* DownAnimationPath = "Anime/ButtonDownAnimation";

  bool set = false;  // authoring switch that re-runs the wiring
  engine::Ref<engine::Animator> anim;
  std::shared_ptr<const engine::AnimatorController> downAnim;
  std::shared_ptr<const engine::AnimatorController> tapAnim;
  bool tapEnable = false;  // the press animation has run and the release animation is due

  // Puts the two shipped animations in the asset store unless it has them.
  static void RegisterAnimations();

  // The wiring the authoring tool does when the settings are edited.
  void OnValidate();
  void OnEnable() override;

  void OnPress(bool isDown);
  void OnClick() { Release(); }
  void OnDragOut() { Release(); }
  void OnHover(bool isOver);

  const engine::MessageTable& Messages() const override;

 private:
  void Press();
  void Release();
  bool Ready() const { return anim && tapAnim && downAnim; }
};
