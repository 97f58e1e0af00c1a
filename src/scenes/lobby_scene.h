#pragma once

namespace engine {
class Scene;
}

namespace drumfield {

// The lobby: the level map of the current world under the top bar, the
// header and the bottom bar of sections, with every popup of the hub.
void BuildLobbyScene(engine::Scene& scene);

// The map's object templates: the water tile and the open-cell marker
// "World\\WorldCellCanvas".
void RegisterLobbyTemplates();

}  // namespace drumfield
