/*
 * Settles the reply receiver at wake-up and exposes OnClick by name; the call reaches the
 * subclass's override through virtual dispatch.
 */
#include "toolkit/android/share/ShareButton.h"

namespace Quill::Android {

void ShareButton::Awake() {
  if (!target) target = gameObject();
}

const engine::MessageTable& ShareButton::Messages() const {
  static const engine::MessageTable table({{"OnClick", &ShareButton::OnClick}}, Component::Messages());
  return table;
}

}  // namespace Quill::Android
