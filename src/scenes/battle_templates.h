#pragma once
#include <string>
#include <vector>

namespace drumfield {

// Registers the battle's object templates: the field pieces ("Chunks/..."),
// the effects ("Fx\\..."), the buff effects ("Buffs/...") and one map
// template "Worlds/" + name for every world that has a world file.
void RegisterBattleTemplates();

// The names of the field piece templates, in registration order.
const std::vector<std::string>& ChunkTemplateNames();

}  // namespace drumfield
