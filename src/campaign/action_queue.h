#pragma once
#include <deque>
#include <functional>
#include <optional>

namespace drumfield {

// One step of a sequence: started once, then polled until it is over.
struct ActionQueueEntry {
  std::function<void()> onFire;
  std::function<bool()> isFinished;
};

// Runs entries one after another, first in, first out: at most one entry is
// started per Check, and the next only once the running one has finished.
class ActionQueue {
 public:
  std::deque<ActionQueueEntry> queue;
  std::optional<ActionQueueEntry> current;

  void Enqueue(ActionQueueEntry entry) { queue.push_back(std::move(entry)); }
  void Check();
  bool Idle() const { return !current && queue.empty(); }
};

}  // namespace drumfield
