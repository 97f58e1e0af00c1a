#pragma once

namespace drumfield {

// Registers every scene and object template of the game with the engine.
void RegisterGameScenes();

}  // namespace drumfield
