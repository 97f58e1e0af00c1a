/*
 * Gives scene behaviours message subscriptions that end with the object and timing calls that
 * return promises. Each timing call makes a promise, hands it to a coroutine or its completion
 * callback, and returns it at once while the coroutine settles it frames later. Tween and Delay
 * run on the game root when one exists; Repeat and ToPromise run on the behaviour itself, so their
 * promises can stay pending if it goes away first.
 */
#include "src/framework/behaviours/common.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/game_root.h"

namespace drumfield {
namespace {

engine::Routine TweenRoutine(std::function<void(float)> update, float duration, Common::Curve curve,
                             engine::Promise<> promise) {
  bool failed = false;
  // A throw from the curve or from update ends the tween early without reaching the caller: the
  // flag stops the loop, the final call is skipped and the promise is still resolved.
  auto call = [&](float x) {
    try {
      update(curve(x));
    } catch (...) {
      failed = true;
    }
  };
  float x = 0;
  call(x);
  while (!failed) {
    // A zero or negative duration jumps straight to 1, so update sees the curve at 0 now and at 1
    // after one frame. With a duration of 2 and a frame of 0.5 seconds, x goes 0, 0.5, 1 and 1.5
    // for the steps after the first, the loop ending at the first value that reaches 1.
    x = duration > 0 ? x + engine::Time::deltaTime() / duration : 1.0f;
    co_await engine::EndOfFrame();
    if (x < 1 && !promise.IsRejected()) {
      call(x);
    } else {
      break;
    }
  }
  // The loop leaves the end point to this call, so update gets exactly curve(1) however the frames
  // fell. Rejecting the promise from outside also lands here, which makes it a way to skip to the
  // end.
  if (!failed) call(1);
  promise.Resolve();
}

engine::Routine RepeatRoutine(std::function<void(int)> update, float duration, float step,
                              engine::Promise<> promise) {
  const double ratio = step > 0 ? double(duration) / double(step) : 0.0;
  // The count is inclusive: a duration of 1 with a step of 0.25 gives 4, hence five calls, 0 to 4.
  // A step of zero or less, or a ratio that is not finite, gives 0 and a single call.
  const int times = std::isfinite(ratio) ? int(std::trunc(ratio)) : 0;
  for (int x = 0;; ++x) {
    update(x);
    if (x >= times) break;
    co_await engine::Seconds(step);
  }
  promise.Resolve();
}

engine::Routine DelayRoutine(float seconds, engine::Promise<> promise) {
  co_await engine::Seconds(seconds);
  promise.Resolve();
}

}  // namespace

Common::~Common() {
  for (auto& listener : listeners) {
    // An exception leaving a destructor would end the program, so it is logged and the remaining
    // listeners are still released. The derived part is already gone here, so the signature shows
    // Common as the type.
    try {
      Rx::Unsubscribe(listener);
    } catch (const std::exception& e) {
      engine::PlatformLog::Error(GetSignature() + " " + e.what());
    }
  }
}

RxListenerPtr Common::Subscribe(const MessageKey& message, RxAction action) {
  auto listener = Rx::Subscribe(message, std::move(action));
  listeners.push_back(listener);
  return listener;
}

void Common::Unsubscribe(const RxListenerPtr& listener) {
  std::erase(listeners, listener);
  listener->Unsubscribe();
}

engine::Behaviour* Common::LongLivedHost() {
  GameRoot* root = Game::ExistingRoot();
  return root ? static_cast<engine::Behaviour*>(root) : this;
}

engine::Promise<> Common::Tween(std::function<void(float)> update, float duration, Curve curve) {
  if (!curve) curve = [](float x) { return x; };
  engine::Promise<> promise;
  engine::Behaviour* host = LongLivedHost();
  host->StartRoutine(TweenRoutine(std::move(update), duration, std::move(curve), promise));
  return promise;
}

engine::Promise<> Common::Repeat(std::function<void(int)> update, float duration, float step) {
  engine::Promise<> promise;
  // The routine resolves the promise itself on its normal end, so this callback handles just the
  // error case.
  StartRoutine(RepeatRoutine(std::move(update), duration, step, promise), [promise](const engine::Error& error) mutable {
    if (error) promise.Reject(error);
  });
  return promise;
}

engine::Promise<> Common::Delay(float seconds) {
  engine::Promise<> promise;
  LongLivedHost()->StartRoutine(DelayRoutine(seconds, promise));
  return promise;
}

engine::Promise<> Common::ToPromise(engine::Routine routine) {
  engine::Promise<> promise;
  StartRoutine(std::move(routine), [promise](const engine::Error& error) mutable {
    if (error) {
      promise.Reject(error);
    } else {
      promise.Resolve();
    }
  });
  return promise;
}

void Common::Propagate(const std::any& value) {
  if (!node()) return;
  for (auto* taker : node()->GetBehaviours<IPropagationTaker>()) taker->TakePropagation(value);
}

std::string Common::GetSignature() const {
  return "[[" + (node() ? node()->name() : std::string()) + " | " + engine::ShortTypeName(typeid(*this)) + "]]";
}

engine::Vec3 Common::CanvasToWorld(const engine::Canvas& canvas, engine::Vec2 position) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  const engine::RectTransform* rect = canvas.rectTransform();
  // A canvas without a rectangle counts as having its corner at the origin, so the position is
  // used unshifted.
  const engine::Vec2 corner = rect ? engine::Vec2{rect->rect().x, rect->rect().y} : engine::Vec2{};
  const engine::Vec2 screen = canvas.CanvasToScreen(position - corner);
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

}  // namespace drumfield
