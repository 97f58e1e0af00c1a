/*
 * Fetches the hooks from the current game's context, so games don't share them.
 */
#include "src/tutorial/tutorial_hooks.h"

#include "src/framework/modules/game_context.h"

namespace drumfield {

TutorialHooks& TutorialHooks::Current() { return GameContext::Current().Get<TutorialHooks>(); }

}  // namespace drumfield
