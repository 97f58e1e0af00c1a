/*
 * Keeps, for each key, its listeners and the time of its last debounced delivery, both in the
 * current game's context. Subscribing appends to the key's list, and both publish calls go through
 * Deliver, which runs a copy of that list and stops exceptions from reaching the publisher.
 * Removing a key's last listener leaves an empty list behind, so unsubscribing twice meets the
 * second error below, not the first.
 */
#include "src/framework/modules/rx.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {
namespace {

// The current game's hub. The game ends its scenes before the hub, so the
// behaviours that unsubscribe as they are destroyed still find it.
struct Hub {
  std::unordered_map<MessageKey, std::vector<RxListenerPtr>> hubs;
  std::unordered_map<MessageKey, float> debounce;
};

Hub& TheHub() { return GameContext::Current().Get<Hub>(); }

RxListenerPtr Add(const MessageKey& message, RxAction action, bool onetime) {
  auto listener = std::make_shared<RxListener>(message, std::move(action), onetime);
  TheHub().hubs[message].push_back(listener);
  return listener;
}

void RemoveIfPresent(std::vector<RxListenerPtr>& list, const RxListener* listener) {
  auto it = std::find_if(list.begin(), list.end(), [&](const RxListenerPtr& l) { return l.get() == listener; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void RxListener::Unsubscribe() { Rx::Unsubscribe(this); }

RxListenerPtr Rx::Subscribe(const MessageKey& message, RxAction action) { return Add(message, std::move(action), false); }

RxListenerPtr Rx::WaitOnce(const MessageKey& message, RxAction action) { return Add(message, std::move(action), true); }

void Rx::Unsubscribe(const RxListenerPtr& listener) { Unsubscribe(listener.get()); }

// Null is ignored. A one-time listener leaves the list after its delivery, so unsubscribing it
// later throws.
void Rx::Unsubscribe(const RxListener* listener) {
  if (!listener) return;
  auto& hubs = TheHub().hubs;
  auto it = hubs.find(listener->Message());
  if (it == hubs.end()) {
    throw std::runtime_error("There is no listeners for '" + listener->Message().Text() + "'");
  }
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&](const RxListenerPtr& l) { return l.get() == listener; });
  if (found == list.end()) {
    throw std::runtime_error("There is no specified listener for '" + listener->Message().Text() + "'");
  }
  list.erase(found);
}

void Rx::Deliver(const MessageKey& message, const std::any& data, bool logFailures) {
  auto& hubs = TheHub().hubs;
  auto it = hubs.find(message);
  if (it == hubs.end()) return;
  // A snapshot, so listeners may subscribe and unsubscribe while we deliver.
  std::vector<RxListenerPtr> snapshot = it->second;
  // The copy also keeps listeners alive: one removed by an earlier listener in this pass is still
  // called, while one added during the pass waits for the next message.
  for (auto& listener : snapshot) {
    try {
      listener->Next(data);
    } catch (const std::exception& e) {
      if (logFailures) engine::PlatformLog::Error(std::string("Rx listener failed on '") + message.Text() + "': " + e.what());
    } catch (...) {
      if (logFailures) engine::PlatformLog::Error("Rx listener failed on '" + message.Text() + "'");
    }
    // Removal follows the call even if it threw, and tolerates a listener that already
    // unsubscribed itself.
    if (listener->Onetime()) {
      // The map node is stable, but look it up again: a listener may have
      // created other keys meanwhile.
      RemoveIfPresent(hubs[message], listener.get());
    }
  }
}

void Rx::Publish(const MessageKey& message, const std::any& data) { Deliver(message, data, true); }

void Rx::PublishDebounce(const MessageKey& message, const std::any& data, float debounceTime) {
  auto& debounce = TheHub().debounce;
  float last = 0;
  if (auto it = debounce.find(message); it != debounce.end()) last = it->second;
  float now = engine::Time::time();
  if (now - last < debounceTime) return;
  Deliver(message, data, false);
  // Stored after each delivery, even with no listeners. Dropped messages leave it alone, so a
  // steady stream still gets through: with a debounceTime of 2 and a last delivery at 10, a
  // message at 11.5 is dropped and one at 12 passes.
  debounce[message] = now;
}

size_t Rx::ListenerCount(const MessageKey& message) {
  auto& hubs = TheHub().hubs;
  auto it = hubs.find(message);
  return it == hubs.end() ? 0 : it->second.size();
}

}  // namespace drumfield
