#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace engine {

template <class T = void>
class Promise;

namespace detail {

template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {
  using Value = T;
};

// The value slot of a promise; void promises keep only a flag.
template <class T>
struct PromiseValue {
  std::optional<T> value;
  const T& Get() const { return *value; }
};
template <>
struct PromiseValue<void> {};

// What a continuation returns when called with a promise's value.
template <class T, class F>
struct ResultOf {
  using type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct ResultOf<void, F> {
  using type = std::invoke_result_t<F&>;
};

template <class T>
struct PromiseState {
  enum class Status { Pending, Resolved, Rejected };
  Status status = Status::Pending;
  PromiseValue<T> slot;
  Error error;
  std::vector<std::function<void()>> continuations;

  void Settle() {
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& c : pending) c();
  }
};

}  // namespace detail

// A one-shot promise: resolves once or rejects once. Continuations run
// synchronously on the thread that settles it; a promise that has already
// settled runs new continuations at once.
template <class T>
class Promise {
 public:
  using Value = T;
  using State = detail::PromiseState<T>;

  Promise() : state_(std::make_shared<State>()) {}

  template <class U = T>
    requires(!std::is_void_v<U>)
  static Promise Resolved(U value) {
    Promise p;
    p.Resolve(std::move(value));
    return p;
  }
  template <class U = T>
    requires std::is_void_v<U>
  static Promise Resolved() {
    Promise p;
    p.Resolve();
    return p;
  }
  static Promise Rejected(Error error) {
    Promise p;
    p.Reject(std::move(error));
    return p;
  }

  // Returns false when the promise had already settled.
  template <class U = T>
    requires(!std::is_void_v<U>)
  bool Resolve(U value) {
    if (!IsPending()) return false;
    state_->slot.value = std::move(value);
    state_->status = State::Status::Resolved;
    state_->Settle();
    return true;
  }
  template <class U = T>
    requires std::is_void_v<U>
  bool Resolve() {
    if (!IsPending()) return false;
    state_->status = State::Status::Resolved;
    state_->Settle();
    return true;
  }
  bool Reject(Error error) {
    if (!IsPending()) return false;
    state_->error = std::move(error);
    state_->status = State::Status::Rejected;
    state_->Settle();
    return true;
  }

  bool IsPending() const { return state_->status == State::Status::Pending; }
  bool IsResolved() const { return state_->status == State::Status::Resolved; }
  bool IsRejected() const { return state_->status == State::Status::Rejected; }
  const Error& GetError() const { return state_->error; }
  template <class U = T>
    requires(!std::is_void_v<U>)
  const U& GetValue() const {
    return state_->slot.Get();
  }

  // Runs `fn` with the value once resolved. The returned promise settles with
  // what `fn` returns (a returned promise is followed), rejects if `fn`
  // throws, and passes a rejection of this promise through.
  template <class F>
  auto Then(F fn) const {
    using R = typename detail::ResultOf<T, F>::type;
    using Next = std::conditional_t<detail::IsPromise<R>::value, R, Promise<R>>;
    Next next;
    // A weak link: a pending promise must not keep itself alive through its
    // own continuations. It is alive whenever a continuation runs.
    std::weak_ptr<State> weak = state_;
    OnSettled([weak, fn = std::move(fn), next]() mutable {
      auto state = weak.lock();
      if (state->status == State::Status::Rejected) {
        next.Reject(state->error);
        return;
      }
      try {
        if constexpr (detail::IsPromise<R>::value) {
          R inner = CallWith(fn, *state);
          Forward(inner, next);
        } else if constexpr (std::is_void_v<R>) {
          CallWith(fn, *state);
          next.Resolve();
        } else {
          next.Resolve(CallWith(fn, *state));
        }
      } catch (...) {
        next.Reject(std::current_exception());
      }
    });
    return next;
  }

  // Runs `fn` with the error once rejected. The returned promise resolves
  // when this one resolves or after `fn` handled the rejection, and rejects
  // if `fn` throws.
  Promise<void> Catch(std::function<void(const Error&)> fn) const {
    Promise<void> next;
    // A weak link: a pending promise must not keep itself alive through its
    // own continuations. It is alive whenever a continuation runs.
    std::weak_ptr<State> weak = state_;
    OnSettled([weak, fn = std::move(fn), next]() mutable {
      auto state = weak.lock();
      if (state->status != State::Status::Rejected) {
        next.Resolve();
        return;
      }
      try {
        fn(state->error);
        next.Resolve();
      } catch (...) {
        next.Reject(std::current_exception());
      }
    });
    return next;
  }

  // Runs `fn` once settled, whichever way.
  void OnSettled(std::function<void()> fn) const {
    if (IsPending()) {
      state_->continuations.push_back(std::move(fn));
    } else {
      fn();
    }
  }

  // A void promise that settles as this one does.
  Promise<void> AsVoid() const {
    Promise<void> next;
    std::weak_ptr<State> weak = state_;
    OnSettled([weak, next]() mutable {
      auto state = weak.lock();
      if (state->status == State::Status::Rejected) {
        next.Reject(state->error);
      } else {
        next.Resolve();
      }
    });
    return next;
  }

  bool operator==(const Promise& other) const { return state_ == other.state_; }

 private:
  template <class F>
  static decltype(auto) CallWith(F& fn, State& state) {
    if constexpr (std::is_void_v<T>) {
      return fn();
    } else {
      return fn(state.slot.Get());
    }
  }
  template <class U>
  static void Forward(const Promise<U>& from, Promise<U> to) {
    std::weak_ptr<typename Promise<U>::State> weak = from.state_;
    from.OnSettled([weak, to]() mutable {
      Promise<U> from;
      from.state_ = weak.lock();
      if (from.IsRejected()) {
        to.Reject(from.GetError());
      } else if constexpr (std::is_void_v<U>) {
        to.Resolve();
      } else {
        to.Resolve(from.GetValue());
      }
    });
  }

  template <class>
  friend class Promise;
  std::shared_ptr<State> state_;
};

// Resolves once every promise in the list has resolved; rejects with the first rejection.
Promise<void> WhenAll(const std::vector<Promise<void>>& promises);

}  // namespace engine
