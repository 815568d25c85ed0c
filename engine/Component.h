#pragma once
// Base of every behaviour attached to a scene object. The world calls the notices in the order
// the game relies on: Awake once when the object first becomes active (at creation, or for a
// scene's objects when the scene activates, in creation order), OnEnable after it and at every
// later enabling, Start once before the first Update, then every frame Update and LateUpdate
// (FixedUpdate on the fixed step), OnDisable at every disabling, OnDestroy at destruction.

#include <string>

#include "engine/Messages.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies for Instantiate: same settings, no owner yet
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Notices. Defaults do nothing.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame defaults mark their phase as having no work for this component, and the world
  // stops calling it there (a class that overrides one is called every frame as before).
  virtual void Update() { idlePhases_ |= kIdleUpdate; }
  virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
  virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // The by-name message table of this class (see Messages.h).
  virtual const MessageTable& Messages() const { return MessageTable::Empty(); }

  // Routines. The first step runs inside this call; the routine stops when this component is
  // destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls by name, on scaled time.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // Convenience forwards to the owning object.
  void SendMessage(const std::string& method, MessageValue value = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNoticed_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  // A copy of the owner's activeInHierarchy, kept in step by GameObject, so the frame loops over
  // thousands of components need not touch each owner (most pooled effects sit inactive).
  bool ownerActive_ = false;
  size_t worldIndex_ = 0;
  static constexpr unsigned char kIdleUpdate = 1, kIdleLateUpdate = 2, kIdleFixedUpdate = 4;
  unsigned char idlePhases_ = 0;
};

}  // namespace engine
