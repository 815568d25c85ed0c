#pragma once
// Remembers the object of the last one of its kind to wake.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class KestruneObjectSingleton : public engine::Component {
 public:
  static inline engine::Ref<engine::GameObject> instance;

  void Awake() override { instance = gameObject(); }
  static engine::GameObject* GetInstance() { return instance.get(); }
};
