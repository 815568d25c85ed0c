#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->finished;
}

namespace {
// The frame a wait starts from: a wait begun in the end-of-frame pass counts from this frame.
int WaitFrame() { return World::Current().frameCount(); }
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("a routine threw: ") + e.what());
  } catch (...) {
    Log::Exception("a routine threw");
  }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = {RoutineWait::Kind::NextFrame, WaitFrame()};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  // Suspended before this frame's end-of-frame pass: resumes in it; during it: in the next one.
  World& w = World::Current();
  wait = {RoutineWait::Kind::EndOfFrame, w.frameCount() - 1};
  if (w.inEndOfFramePass()) wait.frame = w.frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
  wait = {RoutineWait::Kind::ScaledTime, WaitFrame(), Time::timeAsDouble() + s.seconds};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
  wait = {RoutineWait::Kind::RealTime, WaitFrame(), static_cast<double>(Time::unscaledTime()) + s.seconds};
  return {};
}

namespace {
// The condition of the Until made last on this thread, not yet awaited.
thread_local std::function<bool()> stagedCondition;
}  // namespace

void Until::Stage(std::function<bool()> condition) { stagedCondition = std::move(condition); }

std::suspend_always Routine::promise_type::await_transform(const Until&) {
  wait = {RoutineWait::Kind::Condition, WaitFrame(), 0, std::move(stagedCondition)};
  stagedCondition = nullptr;
  return {};
}

Routine::promise_type::OtherAwaiter Routine::promise_type::await_transform(Routine&& child) {
  RoutineHandle started = World::Current().StartChildRoutine(std::move(child));
  return await_transform(started);
}

Routine::promise_type::OtherAwaiter Routine::promise_type::await_transform(const RoutineHandle& started) {
  if (!started.running()) {
    wait = {};
    return {true};
  }
  wait = {RoutineWait::Kind::Other, WaitFrame()};
  wait.other = started.state();
  return {false};
}

}  // namespace engine
