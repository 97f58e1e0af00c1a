#pragma once
#include <string>
#include <vector>

namespace drumfield {

// Registers the battle's object templates: the field pieces ("Chunks/..."),
// the ground before them ("Field/start", placed at the scene origin: floor
// only, rows -20 to 3), the effects ("Fx\\..."), the buff effects
// ("Buffs/...") and one map template "Worlds/" + name for every world that
// has a world file.
void RegisterBattleTemplates();

// The names of the field piece templates, in registration order.
const std::vector<std::string>& ChunkTemplateNames();

}  // namespace drumfield
