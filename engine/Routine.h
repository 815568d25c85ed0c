#pragma once
// Stepwise routines on C++20 coroutines. A routine is a function returning engine::Routine; it is
// started on a host component (Component::StartRoutine), whose call runs the first step at once.
// Later steps resume once per frame, after the per-frame steps, while the host lives and its
// object stays active. Inside a routine:
//
//   co_await engine::NextFrame{};          // the next frame
//   co_await engine::Seconds{0.5f};        // scaled time
//   co_await engine::RealSeconds{0.5f};    // unscaled time
//   co_await engine::Until{[&] { return done; }};
//   co_await engine::EndOfFrame{};         // after this frame's late steps
//   co_await OtherRoutine();               // runs it to its end (first step at once)
//   co_await handle;                       // waits for a routine started elsewhere
//
// An exception thrown inside a routine is caught at its boundary and logged; the routine ends.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float seconds = 0;
};
struct RealSeconds {
  float seconds = 0;
};
// A condition to wait for. GCC 12 copies a temporary of a co_await expression bit for bit and
// destroys both copies, so nothing in that expression may own memory: this object owns nothing
// (its constructor hands the condition to the routine that awaits it next), and a condition that
// owns something (a lambda capturing a handle or a text by value) must be named first:
//   auto ready = [request] { return request->isDone(); };
//   co_await engine::Until{ready};
class Until {
 public:
  template <class F>
  Until(F&& condition) {  // NOLINT: written as engine::Until{[&] { ... }}
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "a condition that owns memory must be named before co_await engine::Until{name}");
    Stage(std::function<bool()>(std::forward<F>(condition)));
  }

 private:
  static void Stage(std::function<bool()> condition);
};

// A handle to a started routine; empty once it ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Other };
  Kind kind = Kind::None;
  int frame = 0;     // the frame in which the routine suspended
  double until = 0;  // time to reach, for the timed kinds
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> other;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds s);
    std::suspend_always await_transform(RealSeconds s);
    std::suspend_always await_transform(const Until&);
    struct OtherAwaiter {
      bool finished;
      bool await_ready() const noexcept { return finished; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    OtherAwaiter await_transform(Routine&& child);
    OtherAwaiter await_transform(const RoutineHandle& started);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
