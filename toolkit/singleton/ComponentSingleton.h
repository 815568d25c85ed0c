#pragma once
// Like DontDestroySingleton, except that a duplicate destroys only itself (its object and the
// object's other components stay) and nothing survives scene loads.

#include "engine/GameObject.h"
#include "toolkit/singleton/SceneSearch.h"

namespace Quillmarsh::Singleton {

template <class T>
class ComponentSingleton : public engine::Component {
 public:
  static T* Instance() { return detail::FindOnce(instance); }

  void Awake() override { CheckExistInstance(); }

 protected:
  bool CheckExistInstance() {
    if (Instance() == static_cast<T*>(this)) return true;
    engine::GameObject::Destroy(this);
    return false;
  }

  static inline engine::Ref<T> instance;
};

}  // namespace Quillmarsh::Singleton
