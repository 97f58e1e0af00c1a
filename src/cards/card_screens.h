#pragma once

namespace engine {
class Node;
}

namespace drumfield {

// Puts the card screens into a lobby: the cards and spells sections (found
// under `canvas` by name) and the card popups.
namespace CardScreens {

inline constexpr const char* kCardsSection = "CardsSection";
inline constexpr const char* kSpellsSection = "SpellsSection";

void Build(engine::Node* canvas);
// The figure templates the card pictures instantiate.
void RegisterTemplates();

}  // namespace CardScreens

}  // namespace drumfield
