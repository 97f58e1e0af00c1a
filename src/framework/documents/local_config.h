#pragma once
#include <memory>
#include <string>

#include "src/framework/documents/config_data.h"
#include "src/framework/modules/game_module.h"

namespace drumfield {

// Owns the configuration document: the built-in defaults, replaced by
// config.json only when that file carries a higher version than the build.
// The game reads the configuration and never writes it back during play.
class LocalConfig : public GameModule {
 public:
  static constexpr const char* kConfigFilename = "config.json";

  // Absent until the configuration document is loaded.
  static ConfigData* Data();
  // Replaces the document in memory; nothing is saved.
  static void SetData(std::unique_ptr<ConfigData> document);

  ModuleTypes GetDependencies() override { return {}; }
  engine::Promise<> Initialize() override;

  // Always resolves: every failure ends in the default document.
  static engine::Promise<> LoadLocalConfig();
  // Rejects when there is no document; a failed write is logged and resolves.
  static engine::Promise<> SaveLocalConfig();
  static void SaveConfig();
  static engine::Promise<> MigrateConfig();

  // A brand-new document (version "0.0.0") without touching the file.
  static void TestInitialize();
  static bool IsTest();
};

}  // namespace drumfield
