#pragma once
// Single-instance base of the middle toolkit generation: the first component of type T to wake
// registers itself; a later one that wakes while the first lives disables itself and destroys its
// own object. Instance never searches and never creates.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/String.h"
#include "toolkit/basic/TypeName.h"

namespace Quill {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered component, or nothing (with a log line naming the type).
  static T* Instance() {
    if (!instance) {
      Debug::Log(Quillmarsh::Basic::String::Append(toolkit::ShortTypeName<T>(), " is not exist."));
      return nullptr;
    }
    return instance.get();
  }

  // Derived classes extend the wake step, not Awake.
  void Awake() final { WakeStep(); }

  // True when this component is (already) the instance or has just destroyed itself as a
  // duplicate; false when it has just registered. An override calls this first and stops on true.
  virtual bool WakeStep() {
    T* self = static_cast<T*>(this);
    if (instance.get() == self) return true;
    if (instance) {
      SetEnabled(false);
      engine::GameObject::Destroy(gameObject());
      return true;
    }
    instance = self;
    return false;
  }

 protected:
  static inline engine::Ref<T> instance;
};

}  // namespace Quill
