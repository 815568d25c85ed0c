#pragma once
// A record of the by-name calls that reached nobody: a message to an inactive object, a method
// name that no component of the target answers, a delegate whose target is gone, a delayed call
// its host cannot answer. The engine drops such calls without a word, as the phone's engine does;
// a test switches the record on to see them. The game never reads it, and it changes nothing the
// game does. It is bounded: past its capacity the oldest entries make room, counted in lost().
//
// Events the engine itself sends to whoever may listen (touch and UI camera events, animation
// ends, trigger contacts) go through GameObject::SendNotice and are never recorded.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct DroppedCall {
  enum class Reason { InactiveTarget, NoReceiver, MissingTarget };
  std::string target;  // the target's path in the scene; empty when there was no target
  std::string method;
  Reason reason = Reason::NoReceiver;
  int frame = 0;
};

const char* ReasonText(DroppedCall::Reason reason);

class DroppedCalls {
 public:
  static constexpr size_t kCapacity = 1024;

  // Switching on or off empties the record.
  static void SetWatching(bool on);
  static bool watching() { return watching_; }

  // Called where a by-name call is dropped; does nothing while the record is off.
  static void Note(const GameObject* target, const std::string& method, DroppedCall::Reason reason);

  // The calls noted since the last Take (oldest first), which empties the record.
  static std::vector<DroppedCall> Take();
  static size_t lost() { return lost_; }

  // "Root/Child/Object": where an object sits in its scene.
  static std::string PathOf(const GameObject& object);

 private:
  static inline bool watching_ = false;
  static inline size_t lost_ = 0;
  static std::deque<DroppedCall>& entries();
};

}  // namespace engine
