#pragma once
// Single-instance base of the oldest toolkit generation: Instance finds the first active T in the
// loaded scenes on first use and keeps it; the kept one survives scene loads, and every other T
// that wakes destroys its object and itself.

#include "engine/GameObject.h"
#include "toolkit/singleton/SceneSearch.h"

namespace Quillmarsh::Singleton {

template <class T>
class DontDestroySingleton : public engine::Component {
 public:
  static T* Instance() { return detail::FindOnce(instance); }

  void Awake() override {
    if (CheckExistInstance()) engine::GameObject::DontDestroyOnLoad(gameObject());
  }

 protected:
  // True when this component is the instance; otherwise destroys its object and itself.
  bool CheckExistInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    engine::GameObject::Destroy(gameObject());
    engine::GameObject::Destroy(this);
    return false;
  }

  static inline engine::Ref<T> instance;
};

}  // namespace Quillmarsh::Singleton
