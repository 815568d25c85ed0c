/*
 * Runs a button's click callbacks and switches its look and collider together. On and Off share
 * Tint, which skips parts that are not set.
 */
#include "toolkit/wimblet/WimbletButton.h"

namespace Quill {

// Each value is read just before its call, so an earlier callback can still change what a later
// one receives.
void WimbletButton::OnClick() {
  if (clickAction) clickAction();
  if (clickActionInt) clickActionInt(intValue);
  if (clickActionString) clickActionString(stringValue);
  if (clickCallMethod.target) clickCallMethod.Call();
}

void WimbletButton::Tint(const engine::Color& color, bool colliderOn) {
  if (targetCollider) targetCollider->SetEnabled(colliderOn);
  if (background) background->SetColor(color);
  if (label) label->SetColor(color);
}

void WimbletButton::On() { Tint(engine::Color::white(), true); }
void WimbletButton::Off() { Tint({0.5f, 0.5f, 0.5f, 1}, false); }

// The table is built on the first call and shared by all buttons.
const engine::MessageTable& WimbletButton::Messages() const {
  static const engine::MessageTable table(
      {{"OnClick", &WimbletButton::OnClick}, {"On", &WimbletButton::On}, {"Off", &WimbletButton::Off}},
      engine::Component::Messages());
  return table;
}

}  // namespace Quill
