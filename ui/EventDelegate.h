#pragma once
// Event delegates: what a widget calls when something happens to it (a tap, a new value, a
// finished tween). A delegate names a target object and a method and sends it by message with an
// optional parameter (usually a text), or holds a function. A missing target or a target without
// the method is silently skipped.
//
// A list runs its delegates in order, reading its length afresh after each one, so delegates
// that a receiver adds during the run are run in the same pass. A run executes at most
// kMaxAddedPerRun delegates beyond the list's length at its start, and runs nest at most
// kMaxNesting deep: a receiver that keeps adding to the list it is called from, or keeps
// running it again, is stopped with a warning instead of looping forever.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Messages.h"

namespace ui {

class EventDelegate {
 public:
  EventDelegate() = default;
  EventDelegate(engine::GameObject* target, std::string method, engine::MessageValue parameter = {})
      : target(target), methodName(std::move(method)), parameter(std::move(parameter)) {}
  explicit EventDelegate(std::function<void()> fn) : function(std::move(fn)) {}

  engine::Ref<engine::GameObject> target;
  std::string methodName;
  engine::MessageValue parameter;  // sent with the message; nothing when empty
  std::function<void()> function;  // called instead of a message when set
  bool oneShot = false;            // removed from its list after it has run

  // Holds a function, or a method name and a target that still exists.
  bool isValid() const { return function != nullptr || (!methodName.empty() && target); }
  // Calls the function or sends the message (no receiver required). False when there was
  // nothing to call.
  bool Execute() const;
};

class EventDelegateList {
 public:
  static constexpr size_t kMaxAddedPerRun = 1000;
  static constexpr int kMaxNesting = 16;

  void Add(EventDelegate d);
  void Add(engine::GameObject* target, std::string method, engine::MessageValue parameter = {}) {
    Add(EventDelegate(target, std::move(method), std::move(parameter)));
  }
  void Add(std::function<void()> fn) { Add(EventDelegate(std::move(fn))); }
  // Replaces the whole list by one delegate.
  void Set(EventDelegate d) {
    Clear();
    Add(std::move(d));
  }
  // Removes the delegates that send `method` to `target`.
  void Remove(const engine::GameObject* target, const std::string& method);
  void Clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const EventDelegate& operator[](size_t i) const { return entries_[i].delegate; }
  EventDelegate& operator[](size_t i) { return entries_[i].delegate; }

  void Execute();

 private:
  struct Entry {
    EventDelegate delegate;
    uint64_t serial;
  };
  std::vector<Entry> entries_;
  uint64_t nextSerial_ = 1;
};

}  // namespace ui
