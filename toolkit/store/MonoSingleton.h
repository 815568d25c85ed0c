#pragma once
// The key-value store's single-instance base, which unlike the other bases makes its component
// on demand: instance() registers the first T found in the loaded scenes, or else a new object
// "Temp Instance of " + the type's full name carrying a T, and calls Init on it. A T that wakes
// while none is registered registers itself (and is Init-ed); every T that wakes writes
// "Awaking: " + its object's name to the engine's log. Quitting the app clears the registration.

#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"

std::string FullTypeName(const std::type_info& type);

template <class T>
class MonoSingleton : public engine::Component {
 public:
  static constexpr const char* STR_TempInstanceOf = "Temp Instance of ";
  static constexpr const char* STR_ProblemDuringTheCreationOf = "Problem during the creation of {0}";

  static T* instance() {
    [[maybe_unused]] static const bool resetRegistered =
        (engine::World::AddStaticReset([] { m_Instance = nullptr; }), true);
    if (!m_Instance) {
      m_Instance = engine::FindObjectOfType<T>();
      if (!m_Instance) {
        auto* object = engine::GameObject::Create(STR_TempInstanceOf + FullTypeName(typeid(T)));
        m_Instance = object->template AddComponent<T>();
      }
      if (!m_Instance) {
        std::string line = STR_ProblemDuringTheCreationOf;
        line.replace(line.find("{0}"), 3, FullTypeName(typeid(T)));
        engine::Log::Error(line);
        return nullptr;
      }
      m_Instance->Init();
    }
    return m_Instance.get();
  }

  void Awake() override {
    if (!m_Instance) {
      m_Instance = static_cast<T*>(this);
      m_Instance->Init();
    }
    engine::Log::Info("Awaking: " + gameObject()->name());
  }

  void OnApplicationQuit() override { m_Instance = nullptr; }

  virtual void Init() {}

 protected:
  static inline engine::Ref<T> m_Instance;
};
