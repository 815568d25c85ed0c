#pragma once
// The common base of scene objects and components: a life token that every handle watches, so a
// destroyed object reads as empty through every engine::Ref from then on.

#include <cstdint>
#include <memory>

namespace engine {

class Object {
 public:
  Object();
  Object(const Object&);  // a copy is a new object with its own life
  Object& operator=(const Object&);
  virtual ~Object();

  int32_t GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return life_ != nullptr; }
  // True from a Destroy call until the destruction takes effect at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<const bool>& LifeToken() const { return life_; }

 protected:
  void EndLife();  // every handle reads empty from now on
  void MarkDestroying() { destroying_ = true; }
  friend class World;

 private:
  std::shared_ptr<const bool> life_;
  int32_t instanceId_;
  bool destroying_ = false;
};

}  // namespace engine
