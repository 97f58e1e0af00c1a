/*
 * Tracks the current game of each thread: making a GameContext or a Scope sets the pointer, and
 * ending it puts an earlier one back.
 */
#include "src/framework/modules/game_context.h"

#include <cstdio>
#include <cstdlib>

#include "src/framework/modules/game.h"

namespace drumfield {
namespace {

thread_local GameContext* current = nullptr;

}  // namespace

GameContext::GameContext(std::vector<ModuleFactory> registry)
    : registry_(std::move(registry)), previous_(current) {
  current = this;
}

GameContext::~GameContext() {
  GameContext* const was = current;
  // Teardown code looks up its services through Current, so this game must be current even if
  // another one was.
  current = this;
  {
    engine::Runtime::Scope scope(runtime_);
    runtime_.Shutdown();
    Game::DropModules();
    state_.Clear();
  }
  current = was == this ? previous_ : was;
}

bool GameContext::SetRegistry(std::vector<ModuleFactory> registry) {
  // IsInited asks the current game, which may not be this one.
  Scope scope(*this);
  if (Game::IsInited()) return false;
  registry_ = std::move(registry);
  return true;
}

GameContext& GameContext::Current() {
  if (!current) {
    std::fputs("E No game runs on this thread: the game was used before a GameContext was made\n", stderr);
    std::abort();
  }
  return *current;
}

GameContext* GameContext::Find() { return current; }

GameContext::Scope::Scope(GameContext& game) : previous_(current) { current = &game; }
GameContext::Scope::~Scope() { current = previous_; }

}  // namespace drumfield
