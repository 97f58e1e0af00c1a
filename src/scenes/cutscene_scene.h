#pragma once
#include "engine/scene/scene.h"

namespace drumfield {

// The story between the lobby and a battle: the current cutscene's frames
// on a dark page, a tap for the next one, a skip button.
void BuildCutsceneScene(engine::Scene& scene);

}  // namespace drumfield
