/*
 * Builds, copies, finds, re-parents and activates the objects of the scene tree, and delivers
 * by-name messages to their components. Tree links are kept in both directions, and each object
 * caches whether it is active in the hierarchy, so a change of its own flag or its parent must go
 * through RefreshActiveInHierarchy. Copying works in passes inside one scene build: objects first,
 * then components, then the handles between them.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "engine/DroppedCalls.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace detail {

// Handles copied while an object tree is copied, re-pointed at the copies afterwards.
class CloneContext {
 public:
  // Maps each original object or component to its copy.
  std::unordered_map<Object*, Object*> copies;
  // The address of a copied handle and the function that re-points it. Attach moves only the
  // owning pointer, so a handle inside a component keeps its address until it is patched.
  std::vector<std::pair<void*, void (*)(void*, const CloneContext&)>> refs;
};

namespace {
// Set only while a component is being cloned, and separate for each thread.
thread_local CloneContext* currentClone = nullptr;
}

CloneContext* CurrentCloneContext() { return currentClone; }
// Precondition: CurrentCloneContext() is not null.
void RecordClonedRef(void* ref, void (*patch)(void*, const CloneContext&)) {
  currentClone->refs.emplace_back(ref, patch);
}
// Null means the original has no copy here, for instance because it lies outside the copied tree.
Object* ClonedCounterpart(const CloneContext& ctx, Object* original) {
  auto it = ctx.copies.find(original);
  return it == ctx.copies.end() ? nullptr : it->second;
}

}  // namespace detail

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::Current().NewObject(std::move(name), parent);
}

namespace {

GameObject* CopyTree(const GameObject& source, GameObject* parent, detail::CloneContext& ctx) {
  GameObject* copy = GameObject::Create(source.name(), parent);
  copy->SetTag(source.tag());
  copy->SetLayer(source.layer());
  copy->transform().CopyLocal(source.transform());
  // The object's own flag is copied, not its state in the hierarchy, which depends on the new
  // parent.
  copy->SetActive(source.activeSelf());
  ctx.copies[const_cast<GameObject*>(&source)] = copy;
  for (const auto& child : source.children()) CopyTree(*child, copy, ctx);
  return copy;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject& source, GameObject* parent, std::string name) {
  GameObject* copy = Instantiate(source, parent);
  // The name is set after the copy is finished, so code that runs during the copy still sees the
  // "(Clone)" name.
  if (copy) copy->SetName(std::move(name));
  return copy;
}

GameObject* GameObject::Instantiate(const GameObject& source, GameObject* parent) {
  if (!source.IsAlive()) {
    Log::Error("Instantiate: the source object is destroyed");
    return nullptr;
  }
  // A null parent means the source's parent, so the copy becomes a root only when the source is
  // one.
  if (parent == nullptr) parent = source.parent();
  World& world = World::Current();
  // Holds back waking until the build ends, so the copy does not wake with components missing or
  // handles still pointing at the source.
  const int token = world.BeginSceneBuild(0);
  detail::CloneContext ctx;
  GameObject* copy = CopyTree(source, parent, ctx);
  copy->SetName(source.name() + "(Clone)");
  // Components second, in the source tree's order, so every handle between objects of the tree
  // can be re-pointed at the copies.
  std::vector<std::pair<const GameObject*, GameObject*>> ordered;
  // Pairs each source object with its copy, parents before children, which fixes the order in
  // which components are attached.
  std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
    ordered.emplace_back(&go, static_cast<GameObject*>(ctx.copies[const_cast<GameObject*>(&go)]));
    for (const auto& child : go.children()) walk(*child);
  };
  walk(source);
  detail::currentClone = &ctx;
  for (auto& [from, to] : ordered) {
    for (size_t i = 0; i < from->components_.size(); ++i) {
      const Component& original = *from->components_[i];
      if (!original.IsAlive()) continue;
      CloneFn clone = from->cloneFns_[i];
      // AddComponent stores a null function for a type without a copy constructor. That component
      // is left out and the rest of the copy goes on.
      if (clone == nullptr) {
        Log::Error("Instantiate: a component of " + from->name() + " cannot be copied");
        continue;
      }
      auto component = clone(original);
      ctx.copies[const_cast<Component*>(&original)] = component.get();
      // Put away during Attach, so that handles copied by code running there are not recorded as
      // part of this clone.
      detail::currentClone = nullptr;
      to->Attach(std::move(component), clone);
      detail::currentClone = &ctx;
    }
  }
  detail::currentClone = nullptr;
  // Patching waits until all components are copied, because an early one may refer to a later one.
  // It comes before the build ends, so waking code finds the handles already re-pointed.
  for (auto& [ref, patch] : ctx.refs) patch(ref, ctx);
  world.EndSceneBuild(token);
  return copy;
}

void GameObject::Destroy(Object* target, float delay) { World::Current().ScheduleDestroy(target, delay); }
void GameObject::DestroyImmediate(Object* target) { World::Current().DestroyNow(target); }

void GameObject::DontDestroyOnLoad(GameObject* root) {
  if (root == nullptr || !root->IsAlive()) return;
  if (root->parent_ != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + root->name_);
    return;
  }
  // Moving the root is enough for sceneHandle(), which reads the handle of the topmost object.
  World::Current().MoveToScene(*root, -1);
}

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Empty parts are skipped: "/A//B/" gives "A" and "B", and "/" gives nothing. The last step puts
  // start past the end, which stops the loop.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  GameObject* found = nullptr;
  if (nameOrPath.find('/') == std::string_view::npos) {
    World::Current().ForEachObject([&](GameObject& go) {
      // The walk is not cut short, so the test of found keeps the first match.
      if (!found && go.activeInHierarchy() && go.name_ == nameOrPath) found = &go;
    });
    return found;
  }
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  World::Current().ForEachObject([&](GameObject& go) {
    // The first part must name a root. A root whose children do not fit the rest leaves found
    // null, so another root of the same name still gets its turn.
    if (found || go.parent_ != nullptr || go.name_ != parts[0]) return;
    GameObject* at = &go;
    for (size_t i = 1; at && i < parts.size(); ++i) at = at->FindChild(parts[i]);
    if (at && at->activeInHierarchy()) found = at;
  });
  return found;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) {
    Log::Warning("GetChild: index " + std::to_string(index) + " is out of range for " + name_);
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
  auto parts = SplitPath(nameOrPath);
  const GameObject* at = this;
  for (auto part : parts) {
    const GameObject* next = nullptr;
    // Takes the first child with the name and never backtracks: with two children "A", only the
    // second holding "B", the path "A/B" gives null. Inactive children count too.
    for (GameObject* child : at->children_) {
      if (child->name_ == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  // An empty path ends where it began and gives null, not this object.
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
  GameObject* at = this;
  while (at->parent_) at = at->parent_;
  return at;
}

// Only the root's handle counts; the one stored in a child may be out of date.
int GameObject::sceneHandle() const {
  const GameObject* at = this;
  while (at->parent_) at = at->parent_;
  return at->sceneHandle_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Nothing below can change when this result does not, so the walk stops. Switching on a child of
  // an inactive parent therefore changes only its own flag.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Updated before the world is told, so code run from there sees object and components agree.
  for (auto& c : components_) c->ownerActive_ = now;
  World& world = World::Current();
  if (now) {
    world.ObjectBecameActive(*this);
  } else {
    world.ObjectBecameInactive(*this);
  }
  // The children as they stand now (a change below may reorder them), copied on the stack when
  // there are few, as there mostly are.
  constexpr size_t kFew = 16;
  const auto refresh = [](GameObject* const* children, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      // A notice sent for this object or an earlier child may have destroyed this one.
      if (children[i]->IsAlive()) children[i]->RefreshActiveInHierarchy();
    }
  };
  if (children_.size() <= kFew) {
    std::array<GameObject*, kFew> few;
    std::copy(children_.begin(), children_.end(), few.begin());
    refresh(few.data(), children_.size());
  } else {
    const std::vector<GameObject*> children = children_;
    refresh(children.data(), children.size());
  }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Starting at the new parent itself also refuses an object as its own parent. A loop in the tree
  // would make the upward walks endless.
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      Log::Warning("SetParent: " + name_ + " cannot become a child of its own descendant");
      return;
    }
  }
  // World placement is read before the links change, while it still reflects the old parent.
  const Vector3 worldPos = transform_.position();
  const Quaternion worldRot = transform_.rotation();
  const Vector3 worldScale = transform_.lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  // An object leaving a tree takes over its old root's handle, which must be read before parent_
  // is replaced.
  if (parent == nullptr) sceneHandle_ = parent_ ? parent_->sceneHandle() : sceneHandle_;
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const Vector3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local scale 3. On an axis where the parent's
    // scale is 0 the world value is kept, avoiding a division by zero.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.SetLocalScale(
        {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
  }
  // The new parent may differ in activity from the old one.
  RefreshActiveInHierarchy();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, CloneFn clone) {
  Component* c = component.get();
  c->owner_ = this;
  c->ownerActive_ = activeInHierarchy_;
  components_.push_back(std::move(component));
  // Kept index for index with components_, as Instantiate reads both by the same position.
  cloneFns_.push_back(clone);
  // Comes last, so the world receives a component whose owner and active flag are set.
  World::Current().Attached(*c);
  return c;
}

bool GameObject::Deliver(const std::string& method, const MessageValue& value) {
  bool received = false;
  // An index with the size read anew stays valid if a handler adds a component, which is then
  // visited as well.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsAlive()) continue;
    const MessageTable::Handler* handler = c->Messages().Find(method);
    if (handler == nullptr) continue;
    // Set before the call, so a handler that throws still counts as a receiver, and the remaining
    // components get their turn.
    received = true;
    try {
      (*handler)(*c, value);
    } catch (const std::exception& e) {
      Log::Exception(std::string("message ") + method + " to " + name_ + " threw: " + e.what());
    } catch (...) {
      Log::Exception("message " + method + " to " + name_ + " threw");
    }
  }
  return received;
}

void GameObject::SendMessage(const std::string& method, MessageValue value, SendMessageOptions options) {
  const bool received = activeInHierarchy_ && Deliver(method, value);
  if (received) return;
  DroppedCalls::Note(this, method,
                     activeInHierarchy_ ? DroppedCall::Reason::NoReceiver : DroppedCall::Reason::InactiveTarget);
  if (options == SendMessageOptions::RequireReceiver) Log::Error("SendMessage " + method + " has no receiver!");
}

void GameObject::SendNotice(const std::string& method, MessageValue value) {
  if (activeInHierarchy_) Deliver(method, value);
}

void GameObject::BroadcastMessage(const std::string& method, MessageValue value, SendMessageOptions options) {
  bool received = false;
  std::function<void(GameObject&)> visit = [&](GameObject& go) {
    // An inactive object hides everything below it from the broadcast.
    if (!go.IsAlive() || !go.activeInHierarchy_) return;
    // Deliver stands on the left so that it runs even when an earlier object has already received
    // the message.
    received = go.Deliver(method, value) || received;
    // A copy, since a handler may re-parent or add children during the walk.
    auto children = go.children_;
    for (GameObject* child : children) visit(*child);
  };
  visit(*this);
  if (received) return;
  DroppedCalls::Note(this, method,
                     activeInHierarchy_ ? DroppedCall::Reason::NoReceiver : DroppedCall::Reason::InactiveTarget);
  if (options == SendMessageOptions::RequireReceiver) Log::Error("BroadcastMessage " + method + " has no receiver!");
}

void GameObject::SendMessageUpwards(const std::string& method, MessageValue value, SendMessageOptions options) {
  bool received = false;
  for (GameObject* go = this; go != nullptr; go = go->parent_) {
    // Inactive objects are passed over but the climb goes on, so an active parent above them still
    // receives the message.
    if (go->activeInHierarchy_) received = go->Deliver(method, value) || received;
  }
  if (received) return;
  DroppedCalls::Note(this, method,
                     activeInHierarchy_ ? DroppedCall::Reason::NoReceiver : DroppedCall::Reason::InactiveTarget);
  if (options == SendMessageOptions::RequireReceiver) Log::Error("SendMessageUpwards " + method + " has no receiver!");
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit) {
  visit(*this);
  // Copied after the visit, so children added to this object by the visitor are walked too, while
  // later changes to the list do not disturb the loop.
  auto children = children_;
  for (GameObject* child : children) {
    if (child->IsAlive()) child->ForEachInTree(visit);
  }
}

}  // namespace engine
