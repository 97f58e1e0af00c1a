#pragma once
#include "engine/core/state_slots.h"

namespace engine {

// What the engine keeps for one running game: the clock, the routines, the
// scenes and what waits to be destroyed, input, cameras and drawables, the
// interface's event system, the asset store's answers, the audio backend, the
// platform and the SDK stand-ins. Each part is a state struct of the file
// that uses it, held in the runtime's slots.
//
// A runtime is current on one thread at a time: made, it becomes the current
// one of its thread, and destroyed, it hands back to the one before. A worker
// thread that does the game's work adopts it with a `Scope`.
class Runtime {
 public:
  Runtime();
  // The scenes go first, so their behaviours' OnDestroy still finds every
  // service; then the routines, then the rest, the newest first.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Ends the scenes and the routines now; the runtime stays usable, empty.
  void Shutdown();

  // The runtime of this thread; a thread with none is a fault of its caller.
  static Runtime& Current();
  // Null on a thread with no runtime.
  static Runtime* Find();

  template <class T>
  T& Get() {
    return state_.Get<T>();
  }

  // Makes `runtime` current on this thread while the scope lasts.
  class Scope {
   public:
    explicit Scope(Runtime& runtime);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* previous_;
  };

 private:
  StateSlots state_;
  Runtime* previous_;
};

}  // namespace engine
