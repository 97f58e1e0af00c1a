#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "src/app/module_registry.h"

namespace fuzzing {

// Every module registers its record classes as it is constructed, so a
// document read by a harness resolves the same "$type" tags the game does.
inline void RegisterGameRecords() {
  for (const auto& factory : drumfield::GameModules()) factory.create();
}

// The readers log every problem they meet; thousands of inputs a second
// would bury libFuzzer's own report.
inline void SilenceLog() { engine::PlatformLog::SetQuiet(true); }

// The set-up of the harnesses that read the game's documents.
inline int InitializeDocumentHarness() {
  SilenceLog();
  RegisterGameRecords();
  return 0;
}

inline std::string AsText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzing
