#pragma once
// A busy overlay with a spinning picture, shown over everything on request.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "toolkit/singleton/Singleton.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/Tweener.h"

class Loading : public Quill::Singleton<Loading> {
 public:
  engine::Ref<engine::GameObject> root;
  engine::Ref<ui::Panel> panel;
  engine::Ref<ui::Tweener> tweener;
  engine::Ref<ui::Sprite> loadingSprite;
  engine::Ref<ui::Sprite> backgroundSprite;
  int32_t depth = 0;              // the panel depth saved by On
  std::string loadingSpriteName;  // the picture name saved by On

  // Shows the overlay: `force` raises it above every panel, `background` shows its backdrop, a
  // non-empty `spriteName` replaces the spinning picture. Nothing without an overlay.
  static void On(bool force, bool background, const std::string& spriteName);
  // Hides it and restores what On changed.
  static void Off();
};
