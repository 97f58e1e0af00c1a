#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/promise.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/scene/behaviour.h"
#include "src/framework/text/formats.h"
#include "src/framework/modules/rx.h"

namespace engine {
class Canvas;
}

namespace drumfield {

// Something that shows a model.
class ICommon {
 public:
  virtual ~ICommon() = default;
  virtual void Populate(const std::any& model) = 0;
  virtual void Populate() = 0;
};

// Behaviours that take a value handed around their node by Propagate.
class IPropagationTaker {
 public:
  virtual ~IPropagationTaker() = default;
  virtual void TakePropagation(const std::any& value) = 0;
};

// The base of the game's scene behaviours: a model with a redraw hook,
// hub subscriptions that end with the node, and promise-returning timing.
class Common : public engine::Behaviour, public ICommon {
 public:
  using Curve = std::function<float(float)>;

  ~Common() override;

  void Populate(const std::any& model) override {
    modelObject = model;
    Populate();
  }
  void Populate() override {}
  const std::any& GetModelObject() const { return modelObject; }
  void SetModelObject(std::any value) { modelObject = std::move(value); }

  void Publish(const MessageKey& message, const std::any& data = {}) { Rx::Publish(message, data); }
  RxListenerPtr Subscribe(const MessageKey& message, RxAction action);
  RxListenerPtr WaitOnce(const MessageKey& message, RxAction action) { return Rx::WaitOnce(message, std::move(action)); }
  void Unsubscribe(const RxListenerPtr& listener);
  const std::vector<RxListenerPtr>& Listeners() const { return listeners; }

  // Calls `update` with the curve's value each frame for `duration` seconds of
  // game time: 0 at once, 1 last. Runs on the game root, so it outlives this node.
  engine::Promise<> Tween(std::function<void(float)> update, float duration, Curve curve = nullptr);
  // Calls `update` with 0, 1, ... duration/step, `step` seconds apart; stops
  // silently with this node.
  engine::Promise<> Repeat(std::function<void(int)> update, float duration, float step);
  // Resolves after `seconds` of game time (at least the next frame).
  engine::Promise<> Delay(float seconds);
  // Runs `routine` on this behaviour and resolves when it has finished.
  engine::Promise<> ToPromise(engine::Routine routine);
  // Hands `value` to every behaviour of this node that takes propagations.
  void Propagate(const std::any& value);

  template <class T>
  static std::vector<T> Randomize(const std::vector<T>& list) {
    std::vector<T> copy = list, result;
    result.reserve(copy.size());
    while (!copy.empty()) {
      int index = engine::Random::Range(0, int(copy.size()));
      result.push_back(std::move(copy[size_t(index)]));
      copy.erase(copy.begin() + index);
    }
    return result;
  }

  // The compact number of the interface ("1.1K").
  static std::string FormatNumber(double score) { return Formats::Number(score); }
  // Seconds with exactly one decimal ("2.5").
  static std::string FormatSeconds(double seconds) { return Formats::OneDecimal(seconds); }
  // A point of `canvas` (canvas units, from its rectangle's lower corner) as
  // the world point the main camera shows there, at the camera's depth 0;
  // the origin when no camera draws.
  static engine::Vec3 CanvasToWorld(const engine::Canvas& canvas, engine::Vec2 position);

  std::string GetSignature() const;

 protected:
  // The behaviour that hosts routines that must outlive this one.
  engine::Behaviour* LongLivedHost();

  std::any modelObject;
  std::vector<RxListenerPtr> listeners;
};

}  // namespace drumfield
