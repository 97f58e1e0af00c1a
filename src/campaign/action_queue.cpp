#include "src/campaign/action_queue.h"

namespace drumfield {

void ActionQueue::Check() {
  if (current && (!current->isFinished || current->isFinished())) current.reset();
  if (current || queue.empty()) return;
  current = std::move(queue.front());
  queue.pop_front();
  // Taken out first: the action may queue more entries.
  if (auto fire = current->onFire) fire();
}

}  // namespace drumfield
