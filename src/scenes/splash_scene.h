#pragma once
#include "engine/scene/scene.h"

namespace drumfield {

// The first screen of every run: crest, title, loading bar, then the lobby.
void BuildSplashScene(engine::Scene& scene);

}  // namespace drumfield
