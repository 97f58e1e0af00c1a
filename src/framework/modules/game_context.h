#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/state_slots.h"
#include "src/framework/modules/module_type.h"

namespace drumfield {

class GameModule;

// How a module class is made; a game's registry is a list of these.
struct ModuleFactory {
  ModuleType type;
  std::function<std::unique_ptr<GameModule>()> create;

  template <class T>
  static ModuleFactory Of() {
    return {ModuleType::Of<T>(), [] { return std::make_unique<T>(); }};
  }
};

// One game and everything it remembers: its modules and their records, the
// message hub, the two documents, texts, sound and music, the scene loader,
// the asset caches, the services each scene registers, and the engine's
// runtime it runs on (scenes, clock, routines, input, assets, platform).
// Each subsystem keeps its part in a state struct of its own .cpp, made on
// first use and destroyed with the game.
//
// `Game`, every module's `Data()` and `Config()` and every `T::Instance()`
// look into the current game: the one made last on this thread that is still
// alive, or the one a worker thread adopted with a `Scope`. A game that ends
// takes everything with it, so the next one starts as a fresh process would.
class GameContext {
 public:
  // `registry`: the module classes this game runs, in registry order.
  explicit GameContext(std::vector<ModuleFactory> registry = {});
  // The scenes go first (their behaviours still find every service), then
  // the modules, then the rest of the game's state, the newest first.
  ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // The game of this thread; a thread with none is a fault of its caller.
  static GameContext& Current();
  // Null on a thread with no game.
  static GameContext* Find();

  // The game's state of type T, made on first use.
  template <class T>
  T& Get() {
    return state_.Get<T>();
  }
  // Null while no T was made.
  template <class T>
  T* Find() const {
    return state_.Find<T>();
  }
  engine::Runtime& Runtime() { return runtime_; }
  const std::vector<ModuleFactory>& Registry() const { return registry_; }
  // Which modules the game runs; false, changing nothing, once it has started.
  bool SetRegistry(std::vector<ModuleFactory> registry);

  // Makes `game` current on this thread while the scope lasts: a worker
  // thread that reads the game's tables for it (the balance simulator's
  // battles). The engine's runtime stays with the thread that runs the
  // game's frames, so a worker shares no scene, clock or log with it.
  class Scope {
   public:
    explicit Scope(GameContext& game);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    GameContext* previous_;
  };

 private:
  engine::Runtime runtime_;
  engine::StateSlots state_;
  std::vector<ModuleFactory> registry_;
  GameContext* previous_;
};

}  // namespace drumfield
