/*
 * Runs single delegates and lists of them. A delegate prefers its function over its message, and a
 * list copies each entry before running it, using serial numbers to recognise that entry
 * afterwards. The nesting depth is shared by every list, so lists that trigger one another count
 * together.
 */
#include "ui/EventDelegate.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/DroppedCalls.h"
#include "engine/Log.h"

namespace ui {
namespace {
int nesting = 0;
}  // namespace

bool EventDelegate::Execute() const {
  if (function) {
    try {
      // Exceptions are logged and stop here, so the list goes on to its next delegate; the call
      // still counts as made.
      function();
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("event delegate threw: ") + e.what());
    } catch (...) {
      engine::Log::Exception("event delegate threw");
    }
    return true;
  }
  engine::GameObject* go = target.get();
  if (methodName.empty()) return false;
  if (go == nullptr) {
    engine::DroppedCalls::Note(nullptr, methodName, engine::DroppedCall::Reason::MissingTarget);
    return false;
  }
  go->SendMessage(methodName, parameter, engine::SendMessageOptions::DontRequireReceiver);
  return true;
}

void EventDelegateList::Add(EventDelegate d) { entries_.push_back({std::move(d), nextSerial_++}); }

void EventDelegateList::Remove(const engine::GameObject* target, const std::string& method) {
  std::erase_if(entries_, [&](const Entry& e) {
    return !e.delegate.function && e.delegate.target.get() == target && e.delegate.methodName == method;
  });
}

void EventDelegateList::Execute() {
  if (nesting >= kMaxNesting) {
    engine::Log::Warning("event delegates: runs nested " + std::to_string(kMaxNesting) +
                         " deep; the innermost run is skipped");
    return;
  }
  ++nesting;
  // A list that starts with 3 delegates may make 1003 calls in this run.
  const size_t limit = entries_.size() + kMaxAddedPerRun;
  size_t run = 0;
  for (size_t i = 0; i < entries_.size();) {
    if (run == limit) {
      engine::Log::Warning("event delegates: receivers kept adding to the list; stopped after " + std::to_string(run) +
                           " calls");
      break;
    }
    ++run;
    // A copy: the receiver may change the list under us.
    const Entry entry = entries_[i];
    entry.delegate.Execute();
    // The receiver may have removed or shifted entries, so slot i is erased only if it still holds
    // the serial that just ran. The next entry then moves into i, which is why i is not advanced.
    if (entry.delegate.oneShot && i < entries_.size() && entries_[i].serial == entry.serial) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  --nesting;
}

}  // namespace ui
