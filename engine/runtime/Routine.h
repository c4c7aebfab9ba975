#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, RealSeconds, Until, While, Child };
  Kind kind = Kind::NextFrame;
  double until = 0.0;             // Seconds / RealSeconds: resume time
  float seconds = 0.0f;           // requested wait, turned into `until` on suspension
  std::function<bool()> test;     // Until / While
};

// A routine: a C++20 coroutine run by the engine on a component.
//
//   engine::Routine FadeOut(...) {
//     co_await engine::NextFrame();        // resume on the next frame
//     co_await engine::Wait(0.3f);         // scaled seconds (0: next frame)
//     co_await engine::WaitUntil([&] { return done; });
//     co_await OtherRoutine(...);          // run a nested routine to its end
//   }
//
// Compiler caveat (GCC 12): a lambda written inside a co_await expression is
// destroyed twice. Keep such lambdas to captures without destructors
// (references, pointers, handles), or bind them to a local first; WaitUntil
// and WaitWhile refuse the unsafe form at compile time.
//
// A Routine does nothing until it is started (Component::StartRoutine), which
// runs its first step at once, inside the starting call.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> parent;  // the routine awaiting this one
    std::coroutine_handle<promise_type> child;   // the nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // At its end a nested routine hands control straight back to its parent.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto parent = h.promise().parent) return parent;
        return std::noop_coroutine();
      }
      void await_resume() const noexcept {}
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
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

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child: its first step runs at once, and
  // the awaiting routine resumes when the child ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
      child.promise().parent = parent;
      parent.promise().child = child;
      parent.promise().wait.kind = RoutineWait::Kind::Child;
      return child;  // the child's first step runs now
    }
    void await_resume() {
      if (!child) return;
      Handle done = child;
      child = {};
      Handle parent = done.promise().parent;
      if (parent) parent.promise().child = {};
      std::exception_ptr error = done.promise().error;
      done.destroy();
      if (error) std::rethrow_exception(error);
    }
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
inline detail::WaitAwaiter NextFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  return {std::move(w)};
}
// Resume on the first later frame whose scaled time has reached now + seconds.
inline detail::WaitAwaiter Wait(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.seconds = seconds;
  return {std::move(w)};
}
// As Wait, on real (unscaled) time.
inline detail::WaitAwaiter WaitRealtime(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealSeconds;
  w.seconds = seconds;
  return {std::move(w)};
}
namespace detail {
// GCC 12 destroys a lambda created inside a co_await expression twice, so a
// predicate that owns anything (a string, a shared pointer, a function) must
// be bound to a local variable first and passed as an lvalue. Predicates
// that capture only references, pointers or handles are safe as temporaries.
template <class F>
constexpr bool kSafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class F>
WaitAwaiter MakeTestWait(RoutineWait::Kind kind, F&& test) {
  static_assert(kSafeInCoAwait<F>,
                "bind this predicate to a local variable before co_await (it owns resources)");
  RoutineWait w;
  w.kind = kind;
  w.test = std::function<bool()>(std::forward<F>(test));
  return {std::move(w)};
}
}  // namespace detail

// Resume on the first later frame on which test() is true (tested each frame).
template <class F>
detail::WaitAwaiter WaitUntil(F&& test) {
  return detail::MakeTestWait(RoutineWait::Kind::Until, std::forward<F>(test));
}
// Resume on the first later frame on which test() is false.
template <class F>
detail::WaitAwaiter WaitWhile(F&& test) {
  return detail::MakeTestWait(RoutineWait::Kind::While, std::forward<F>(test));
}

// Names one started routine. Empty when the start failed; reads as not running
// once the routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  bool Empty() const { return id_ == 0; }
  // Whether the routine is still running (started, not ended, not stopped).
  bool IsRunning() const;
  void Clear() { id_ = 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
