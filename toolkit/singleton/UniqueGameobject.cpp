/*
 * Runs the base wake step, then also destroys the marker and its object when another object holds
 * the instance.
 */
#include "toolkit/singleton/UniqueGameobject.h"

namespace Quill {

bool UniqueGameobject::WakeStep() {
  const bool handled = Singleton::WakeStep();
  if (handled && instance && gameObject() != instance->gameObject()) {
    engine::GameObject::Destroy(this);
    engine::GameObject::Destroy(gameObject());
  }
  return handled;
}

}  // namespace Quill
