/*
 * Picks the configuration document for the current game and keeps it in that game's context. A
 * load reads the file's text, compares its version with that of the built-in defaults and installs
 * whichever wins; an exception on the way ends in the catch block, which installs fresh defaults.
 * Saving serializes the installed document, so a load, SetData or TestInitialize has to come
 * first.
 */
#include "src/framework/documents/local_config.h"

#include <exception>
#include <stdexcept>

#include "src/framework/documents/json_utils.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

// The current game's configuration document.
struct ConfigState {
  std::unique_ptr<ConfigData> data;
  bool isTest = false;
};

ConfigState& TheConfig() { return GameContext::Current().Get<ConfigState>(); }

// The file's document when it is newer than the build, else nothing.
std::unique_ptr<ConfigData> ReadNewerDocument(const std::string& text, const ConfigData& defaults) {
  const JsonSettings settings = ComposeSerializerSettings();
  // The base part alone is read first, so a file that is not newer is dropped before its full
  // content is parsed or its warnings are logged.
  auto header = FromJsonText<BaseConfigData>(text, settings);
  auto fileVersion = header.Version();
  if (!fileVersion) throw JsonError("config version \"" + header.version + "\" is not a version");
  auto buildVersion = defaults.Version();
  // An equal version loses too: with a build at 1.2.0, a file at 1.2.0 gives null and one at 1.2.1
  // goes on. When the build's own version does not parse, the file wins.
  if (buildVersion && *fileVersion <= *buildVersion) return nullptr;

  std::vector<std::string> warnings;
  auto document = std::make_unique<ConfigData>(FromJsonText<ConfigData>(text, settings, &warnings));
  for (const auto& warning : warnings) Log::Problem("config.json: " + warning);
  return document;
}

}  // namespace

// The state keeps ownership; the pointer dangles once SetData, a load or TestInitialize replaces
// the document.
ConfigData* LocalConfig::Data() { return TheConfig().data.get(); }
void LocalConfig::SetData(std::unique_ptr<ConfigData> document) { TheConfig().data = std::move(document); }

engine::Promise<> LocalConfig::Initialize() { return LoadLocalConfig(); }

engine::Promise<> LocalConfig::LoadLocalConfig() {
  Log::Message("Loading Local Config...");
  engine::FileContent file = Utils::ReadTextFile(kConfigFilename);
  try {
    // Thrown here so that a failed read shares the fallback below with parse and version errors.
    if (!file.Ok()) throw std::runtime_error(file.error);
    auto defaults = std::make_unique<ConfigData>(BaseConfigData::CreateDefault());
    auto newer = ReadNewerDocument(file.bytes, *defaults);
    TheConfig().data = newer ? std::move(newer) : std::move(defaults);
  } catch (const std::exception& e) {
    // No file is the usual case; a file that is there but unusable is not.
    auto say = file.status == engine::FileStatus::Missing ? &Log::Message : &Log::Problem;
    say("Can't load local Config, creating a blank one...");
    say(e.what());
    TheConfig().data = std::make_unique<ConfigData>(BaseConfigData::CreateDefault());
  }
  return engine::Promise<>::Resolved();
}

engine::Promise<> LocalConfig::SaveLocalConfig() {
  ConfigData* document = Data();
  if (!document) return engine::Promise<>::Rejected(engine::MakeError("there is no configuration to save"));
  try {
    Utils::SaveTextFile(kConfigFilename, ToJsonText(*document));
    Log::Message("Saved local Config... ");
  } catch (const std::exception& e) {
    Log::Problem(e.what());
  }
  return engine::Promise<>::Resolved();
}

void LocalConfig::SaveConfig() { SaveLocalConfig(); }

engine::Promise<> LocalConfig::MigrateConfig() {
  return engine::Promise<>::Resolved().Then([] {
    Log::Message("Saving Config...");
    SaveConfig();
  });
}

void LocalConfig::TestInitialize() {
  TheConfig().isTest = true;
  TheConfig().data = std::make_unique<ConfigData>();
}

bool LocalConfig::IsTest() { return TheConfig().isTest; }

}  // namespace drumfield
