#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "src/app/game_assembly.h"
#include "src/app/module_registry.h"

namespace fuzzing {

// Every module registers its record classes as it is constructed, so a
// document read by a harness resolves the same "$type" tags the game does.
inline void RegisterGameRecords() {
  for (const auto& factory : drumfield::GameModules()) factory.create();
}

// The game the harness reads in, made once for the whole run (the readers
// ask it for their settings and log through it) and kept to the end of the
// process, so nothing of it is torn down after the tables it reads.
inline void StartGame() {
  static drumfield::GameContext* const game = drumfield::NewGame().release();
  (void)game;
}

// The readers log every problem they meet; thousands of inputs a second
// would bury libFuzzer's own report.
inline void SilenceLog() {
  StartGame();
  engine::PlatformLog::SetQuiet(true);
}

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
