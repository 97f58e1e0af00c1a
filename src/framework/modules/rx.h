#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "src/framework/modules/game_module.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

using RxAction = std::function<void(const std::any& data)>;

class RxListener {
 public:
  RxListener(MessageKey message, RxAction action, bool onetime)
      : message_(std::move(message)), action_(std::move(action)), onetime_(onetime) {}

  const MessageKey& Message() const { return message_; }
  bool Onetime() const { return onetime_; }
  void Next(const std::any& data) const { action_(data); }
  void Unsubscribe();

 private:
  MessageKey message_;
  RxAction action_;
  bool onetime_;
};

using RxListenerPtr = std::shared_ptr<RxListener>;

// The current game's message hub. Listeners run synchronously, in
// subscription order; the hub works before and during start-up.
class Rx : public GameModule {
 public:
  static RxListenerPtr Subscribe(const MessageKey& message, RxAction action);
  // Removed after its first delivery.
  static RxListenerPtr WaitOnce(const MessageKey& message, RxAction action);
  // Throws when the listener is not registered.
  static void Unsubscribe(const RxListenerPtr& listener);
  static void Unsubscribe(const RxListener* listener);
  static void Publish(const MessageKey& message, const std::any& data = {});
  // Drops the message when the same key went out less than `debounceTime`
  // seconds of game time ago.
  static void PublishDebounce(const MessageKey& message, const std::any& data, float debounceTime);
  static size_t ListenerCount(const MessageKey& message);

  ModuleTypes GetDependencies() override { return {}; }
  engine::Promise<> Initialize() override { return engine::Promise<>::Resolved(); }

 private:
  static void Deliver(const MessageKey& message, const std::any& data, bool logFailures);
};

}  // namespace drumfield
