/*
 * Keeps track of which game is current on each thread and takes a game down in order. Constructors
 * save the pointer they replace, so nested scopes have to end in reverse order for the right one
 * to come back.
 */
#include "engine/core/runtime.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

thread_local Runtime* current = nullptr;

}  // namespace

size_t StateSlots::NextIndex() {
  // Atomic, since two threads may each meet a new state type at once.
  static std::atomic<size_t> next{0};
  return next++;
}

Runtime::Runtime() : previous_(current) {
  current = this;
  // A new game draws as a fresh process would.
  Random::Seed(RandomStream::kDefaultSeed);
}

Runtime::~Runtime() {
  Runtime* const was = current;
  // Teardown reaches state through Current(), so the dying runtime must be the current one; if
  // another was, it is put back afterwards.
  current = this;
  Shutdown();
  state_.Clear();
  current = was == this ? previous_ : was;
}

void Runtime::Shutdown() {
  Scope scope(*this);
  SceneManager::Shutdown();
  Node::FlushDestroyed();
  Scheduler::Clear();
}

Runtime& Runtime::Current() {
  if (!current) {
    std::fputs("E No game runs on this thread: the engine was used before a runtime was made\n", stderr);
    std::abort();
  }
  return *current;
}

Runtime* Runtime::Find() { return current; }

Runtime::Scope::Scope(Runtime& runtime) : previous_(current) { current = &runtime; }
Runtime::Scope::~Scope() { current = previous_; }

}  // namespace engine
