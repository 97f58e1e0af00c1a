#pragma once

namespace engine {
class Node;
}

namespace drumfield {

// Puts the settings button in the top-right corner of the lobby's canvas,
// with the settings popup, the confirmation popup and the toast place.
void AddLobbySettings(engine::Node* canvas);

}  // namespace drumfield
