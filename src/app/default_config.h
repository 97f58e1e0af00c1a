#pragma once

namespace drumfield {

class ConfigData;

// Adds the records every new configuration document starts with, in order:
// the analytics keys, the advertisement units, the shop and the glory path.
void AddDefaultConfigRecords(ConfigData& document);

}  // namespace drumfield
