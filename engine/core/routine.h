#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/error.h"
#include "engine/core/promise.h"

namespace engine {

class Behaviour;

namespace detail {

// What a suspended routine waits for.
struct Wait {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Condition };
  Kind kind = Kind::None;
  double until = 0;  // game or real time for the two timed waits
  int64_t setFrame = 0;
  uint64_t setPass = 0;
  std::function<bool()> condition;  // promise waits poll their promise
};

// Shared by a top-level routine and every routine nested in it: the innermost
// suspended frame is the one the scheduler resumes.
struct RoutineContext {
  std::coroutine_handle<> leaf;
  Wait wait;
  bool done = false;
  Error error;
  std::vector<std::function<void(const Error&)>> onDone;
};

}  // namespace detail

// A frame-spread routine written as a C++20 coroutine:
//
//   Routine Blink(Node* n) {
//     for (int i = 0; i < 3; ++i) { n->SetActive(!n->activeSelf()); co_await Seconds(0.2f); }
//   }
//
// It runs synchronously up to its first wait when started (Behaviour::StartRoutine
// or Scheduler::Start) and is resumed by the application's frame loop.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineContext> context = std::make_shared<detail::RoutineContext>();
    std::coroutine_handle<> parent;  // set when awaited by another routine
    bool startingInsideParent = false;  // the parent's co_await is running it
    Error error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // A finished child hands over to its parent. Handing over by resuming
    // it here, rather than by returning its handle for the compiler to jump
    // to, needs no tail calls of the target (WebAssembly has none before
    // its tail-call extension); the stack grows by one frame per nesting.
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (!p.parent) {
          p.context->leaf = {};
          return;
        }
        p.context->leaf = p.parent;
        // The parent may finish and free this frame: nothing here is touched after.
        if (!p.startingInsideParent) p.parent.resume();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class T>
    decltype(auto) await_transform(T&& awaitable) {
      return std::forward<T>(awaitable);
    }
    struct RoutineAwaiter;
    RoutineAwaiter await_transform(Routine&& child);
    template <class T>
    struct PromiseAwaiter;
    template <class T>
    PromiseAwaiter<T> await_transform(Promise<T> promise);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return bool(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables a routine can wait on.
struct Seconds {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct RealSeconds {
  float seconds;
  explicit RealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Waits until `condition` holds, checked once per frame.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct Routine::promise_type::RoutineAwaiter {
  Routine child;
  std::shared_ptr<detail::RoutineContext> context;
  bool await_ready() const noexcept { return !child.Valid(); }
  // Runs the child up to its first wait; false (the parent goes on at once)
  // when it finished without one.
  bool await_suspend(Handle parent) {
    auto& cp = child.handle().promise();
    cp.parent = parent;
    cp.context = context;
    context->leaf = child.handle();
    cp.startingInsideParent = true;
    child.handle().resume();
    cp.startingInsideParent = false;
    return !child.handle().done();
  }
  void await_resume() {
    if (child.Valid() && child.handle().promise().error) {
      std::rethrow_exception(child.handle().promise().error);
    }
  }
};

inline Routine::promise_type::RoutineAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return RoutineAwaiter{std::move(child), context};
}

template <class T>
struct Routine::promise_type::PromiseAwaiter {
  Promise<T> promise;
  bool await_ready() const noexcept { return !promise.IsPending(); }
  void await_suspend(Handle h) {
    auto& ctx = *h.promise().context;
    ctx.leaf = h;
    ctx.wait = {};
    ctx.wait.kind = detail::Wait::Kind::Condition;
    auto p = promise;
    ctx.wait.condition = [p] { return !p.IsPending(); };
  }
  decltype(auto) await_resume() {
    if (promise.IsRejected()) std::rethrow_exception(promise.GetError());
    if constexpr (!std::is_void_v<T>) return promise.GetValue();
  }
};

template <class T>
Routine::promise_type::PromiseAwaiter<T> Routine::promise_type::await_transform(Promise<T> promise) {
  return PromiseAwaiter<T>{std::move(promise)};
}

// Runs routines. Each routine may be bound to a host behaviour; it stops
// silently when the host is destroyed or its node deactivated.
class Scheduler {
 public:
  using Id = uint64_t;

  // Starts `routine` now, running it up to its first wait. `onDone` runs when it
  // finishes (with the error it failed with, if any), never when it is stopped.
  static Id Start(Routine routine, Behaviour* host = nullptr,
                  std::function<void(const Error&)> onDone = nullptr);
  static void Stop(Id id);
  static void StopAllOf(const Behaviour* host);
  static bool IsRunning(Id id);
  static size_t Count();

  // Called by the frame loop: resumes what became due.
  static void RunUpdatePass();
  static void RunEndOfFramePass();
  // Calls `fn` after `seconds` of real time, from the frame loop.
  static void AfterRealSeconds(float seconds, std::function<void()> fn);
  // Drops every routine without resuming it (tests, shutdown).
  static void Clear();

 private:
  static void RunPass(bool endOfFrame);
};

// The current pass of the scheduler, so waits set during a pass are not
// resumed by that same pass.
uint64_t CurrentSchedulerPass();

}  // namespace engine
