#pragma once
// A scene object: a name, an active flag, a place in the tree, a Transform and its components.
// Objects are owned by the world; code keeps engine::Ref handles to them, never raw pointers
// across frames.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class GameObject : public Object {
 public:
  // Creates an empty active object in the scene being built, or else in the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Copies an object with its components and children under `parent` (the source's parent when
  // none is given), keeping its local placement. The copy is named after the source.
  static GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
  static GameObject* Instantiate(const GameObject& source, GameObject* parent, std::string name);

  // Destruction takes effect at the end of the frame, or `delay` seconds (scaled) later.
  static void Destroy(Object* target, float delay = 0.0f);
  static void DestroyImmediate(Object* target);
  // Keeps a root object (and everything below it) when the next scene replaces the loaded ones.
  static void DontDestroyOnLoad(GameObject* root);

  // Finds an active object by name, or by path "Root/Child/Grandchild".
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // A direct child by name, or a path below this object ("A/B").
  GameObject* FindChild(std::string_view nameOrPath) const;
  GameObject* root();
  int sceneHandle() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Sends to every component of this object (not its children) that declares the method.
  void SendMessage(const std::string& method, MessageValue value = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // This object and every active object below it.
  void BroadcastMessage(const std::string& method, MessageValue value = {},
                        SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // This object and each parent up to the root.
  void SendMessageUpwards(const std::string& method, MessageValue value = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // An event the engine tells whoever may listen (a touch, the end of an animation state, a
  // trigger contact): delivered like SendMessage, but never noted as a dropped call when no
  // component answers it or the object is inactive (engine/DroppedCalls.h).
  void SendNotice(const std::string& method, MessageValue value = {});

  // Depth-first walk of this object and everything below it.
  void ForEachInTree(const std::function<void(GameObject&)>& visit);

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);
  Component* Attach(std::unique_ptr<Component> component, CloneFn clone);
  bool Deliver(const std::string& method, const MessageValue& value);
  void RefreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool sceneWakePending_ = false;  // made while a scene or copy was built; wakes when it ends
  int sceneHandle_ = 0;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<CloneFn> cloneFns_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  CloneFn clone = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    clone = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  return static_cast<T*>(Attach(std::move(component), clone));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (GameObject* child : children_) {
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
