#pragma once
#include "src/framework/modules/game_context.h"

namespace drumfield {

// The one live object of type T in the current game, which the rest of the
// game reaches through `T::Instance()`. The object belongs to the scene that
// built it; the game only remembers which one is live. T registers itself
// when it wakes; the latest to register wins. It leaves only while it is
// still the registered one, so an old object torn down after its successor
// woke does not clear the successor.
template <class T>
class SingleInstance {
 public:
  // Null while no T is registered, or on a thread with no game.
  static T* Instance() {
    GameContext* game = GameContext::Find();
    Registered* registered = game ? game->Find<Registered>() : nullptr;
    return registered ? static_cast<T*>(registered->instance) : nullptr;
  }

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 protected:
  SingleInstance() = default;
  ~SingleInstance() { ReleaseInstance(); }

  void RegisterInstance() {
    game_ = &GameContext::Current();
    game_->Get<Registered>().instance = this;
  }
  void ReleaseInstance() {
    if (!game_) return;
    if (Registered* registered = game_->Find<Registered>(); registered && registered->instance == this)
      registered->instance = nullptr;
    game_ = nullptr;
  }

 private:
  // Kept as the base, so the destructor compares without casting a half-destroyed T.
  struct Registered {
    SingleInstance* instance = nullptr;
  };
  // The game this object registered in; it leaves that one.
  GameContext* game_ = nullptr;
};

}  // namespace drumfield
