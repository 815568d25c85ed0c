#pragma once
// engine::Ref<T>: a weak handle to a scene object or component. It reads as empty (false, null)
// once its target is destroyed, so no code ever holds a dangling pointer across frames.
//
// While an object tree is being copied (GameObject::Instantiate), every handle copied inside the
// tree is recorded and afterwards re-pointed at the copy of its target, so a copied component
// refers to the copied children rather than the originals.

#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

namespace detail {
class CloneContext;
CloneContext* CurrentCloneContext();
void RecordClonedRef(void* ref, void (*patch)(void* ref, const CloneContext&));
Object* ClonedCounterpart(const CloneContext& ctx, Object* original);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: an empty handle, like a null reference
  Ref(T* target) { Assign(target); }  // NOLINT: handles are made from live objects everywhere
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Assign(other.get());
  }  // NOLINT

  Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) {
    if (detail::CurrentCloneContext() != nullptr) detail::RecordClonedRef(this, &Patch);
  }
  Ref& operator=(const Ref& other) = default;
  Ref& operator=(T* target) {
    Assign(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    life_.reset();
    return *this;
  }

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Comparisons (with handles, pointers and nullptr) go through this conversion, so a destroyed
  // target compares equal to nullptr.
  operator T*() const { return get(); }  // NOLINT: reads like the engine's references

 private:
  void Assign(T* target) {
    if (target != nullptr && target->IsAlive()) {
      ptr_ = target;
      life_ = target->LifeToken();
    } else {
      ptr_ = nullptr;
      life_.reset();
    }
  }
  static void Patch(void* self, const detail::CloneContext& ctx) {
    auto* ref = static_cast<Ref*>(self);
    T* target = ref->get();
    if (target == nullptr) return;
    Object* copy = detail::ClonedCounterpart(ctx, static_cast<Object*>(const_cast<std::remove_const_t<T>*>(target)));
    if (copy != nullptr) ref->Assign(dynamic_cast<T*>(copy));
  }

  T* ptr_ = nullptr;
  std::weak_ptr<const bool> life_;
};

}  // namespace engine
