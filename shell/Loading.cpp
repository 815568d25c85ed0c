/*
 * Shows and hides one shared overlay. On saves the picture name and panel depth before changing
 * them, and Off writes back whatever the last On saved, so the calls go in pairs, On first.
 */
#include "shell/Loading.h"

void Loading::On(bool force, bool background, const std::string& spriteName) {
  Loading* self = Instance();
  if (self == nullptr || !self->root) return;
  if (!self->root->activeSelf()) self->root->SetActive(true);
  if (self->tweener) self->tweener->PlayForward();
  if (self->loadingSprite) {
    // Saved even when no new name is given, because Off restores it either way.
    self->loadingSpriteName = self->loadingSprite->spriteName();
    if (!spriteName.empty()) self->loadingSprite->SetSpriteName(spriteName);
  }
  if (self->panel) {
    // Likewise saved without force, since Off does not know whether the depth was raised.
    self->depth = self->panel->depth();
    if (force) self->panel->SetDepth(99999);
  }
  if (self->backgroundSprite && self->backgroundSprite->gameObject()->activeSelf() != background) {
    self->backgroundSprite->gameObject()->SetActive(background);
  }
}

void Loading::Off() {
  Loading* self = Instance();
  if (self == nullptr || !self->root) return;
  if (self->root->activeSelf()) self->root->SetActive(false);
  if (self->loadingSprite) self->loadingSprite->SetSpriteName(self->loadingSpriteName);
  if (self->panel) self->panel->SetDepth(self->depth);
  if (self->backgroundSprite && self->backgroundSprite->gameObject()->activeSelf()) {
    self->backgroundSprite->gameObject()->SetActive(false);
  }
}
