/*
 * Gives configuration documents their version and starting records. The version override belongs
 * to the current game context, while the function that adds default records is shared by the whole
 * program. That function has to be installed before a document is constructed, since the
 * constructor runs it once and documents built earlier stay without those records.
 */
#include "src/framework/documents/config_data.h"

#include <typeinfo>

#include "engine/app/application.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {
// The build the current game pretends to be, if any.
struct VersionState {
  std::optional<std::string> version;
};

std::optional<std::string>& VersionOverride() { return GameContext::Current().Get<VersionState>().version; }

// Which records a new document starts with is code, the same for every game
// of the program; it holds no state of a game.
std::function<void(ConfigData&)>& DefaultRecords() {
  // Allocated once and never freed, so it can still be used while other static objects are being
  // destroyed.
  static auto* addRecords = new std::function<void(ConfigData&)>();
  return *addRecords;
}
}  // namespace

namespace {
std::string ClassNameOf(const ModuleConfig* record) {
  if (!record) return "empty";
  // typeid of the dereferenced record gives its actual class, not ModuleConfig.
  if (auto* entry = RecordRegistry<ModuleConfig>::FindByType(typeid(*record))) return entry->name;
  return engine::ShortTypeName(typeid(*record));
}
}  // namespace

namespace config_detail {
void ReportReplacedRecord(const std::string& key, const ModuleConfig* found) {
  Log::Problem("Config record \"" + key + "\" was " +
             ClassNameOf(found) +
             "; using a fresh " + key + " instead");
}
}  // namespace config_detail

int BaseConfigData::MajorVersion() const {
  auto parsed = Version();
  // An unreadable version also gives 0, so callers who must tell it from a real 0 should use
  // Version().
  return parsed ? parsed->Major() : 0;
}

int BaseConfigData::MinorVersion() const {
  auto parsed = Version();
  return parsed ? parsed->Minor() : 0;
}

ConfigData BaseConfigData::CreateDefault() {
  ConfigData document;
  document.version = ApplicationVersion();
  return document;
}

std::string BaseConfigData::ApplicationVersion() {
  return VersionOverride() ? *VersionOverride() : engine::Application::version();
}

// Passing an empty optional ends the override, and ApplicationVersion() reports the installed
// build again.
void BaseConfigData::OverrideApplicationVersion(std::optional<std::string> version) {
  VersionOverride() = std::move(version);
}

ConfigData::ConfigData() {
  if (auto& addRecords = DefaultRecords()) addRecords(*this);
}

void ConfigData::SetDefaultRecords(std::function<void(ConfigData&)> addRecords) {
  DefaultRecords() = std::move(addRecords);
}

DRUMFIELD_RECORD_DEFINE(BaseConfigData)
DRUMFIELD_RECORD_DEFINE(ConfigData)

}  // namespace drumfield
