#pragma once
#include "engine/scene/scene.h"

namespace drumfield {

// Builds "Scenes/gameplay": the battle controller with its unit pool and
// entity systems, the camera rig that follows the battle front, and the
// battle canvas with its popups.
void BuildGameplayScene(engine::Scene& scene);

}  // namespace drumfield
