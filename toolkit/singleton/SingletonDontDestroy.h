#pragma once
// A middle-generation single instance whose registered component keeps its object through scene
// loads; duplicates destroy themselves as with Quill::Singleton.

#include "toolkit/singleton/Singleton.h"

namespace Quill {

template <class T>
class SingletonDontDestroy : public Singleton<T> {
 public:
  bool WakeStep() override {
    const bool handled = Singleton<T>::WakeStep();
    if (!handled) engine::GameObject::DontDestroyOnLoad(this->gameObject());
    return handled;
  }
};

}  // namespace Quill
