/*
 * Supplies the parts of the configuration document that need concrete module types: its default
 * records, its version and the report of a replaced record. A default document is built by the
 * ConfigData constructor, which requests the module records, and is then stamped with the
 * application version. That version comes from a process-wide override when one is set, otherwise
 * from the engine.
 */
#include "src/framework/config_data.h"

#include <typeinfo>

#include "engine/app/application.h"
#include "src/economy/glory_path.h"
#include "src/economy/shop.h"
#include "src/framework/log.h"
#include "src/services/admob.h"
#include "src/services/appmetrica.h"
#include "src/services/appsflyer.h"

namespace drumfield {

namespace {
std::optional<std::string>& VersionOverride() {
  // Created on first use, so it is ready even when called during static initialisation.
  static std::optional<std::string> version;
  return version;
}
}  // namespace

namespace {
std::string ClassNameOf(const ModuleConfig* record) {
  if (!record) return "empty";
  // Prefers the name the record type was registered under and falls back to its C++ type name.
  if (auto* entry = RecordRegistry<ModuleConfig>::FindByType(typeid(*record))) return entry->name;
  return engine::ShortTypeName(typeid(*record));
}
}  // namespace

namespace config_detail {
void ReportReplacedRecord(const std::string& key, const ModuleConfig* found) {
  Log::Error("Config record \"" + key + "\" was " +
             ClassNameOf(found) +
             "; using a fresh " + key + " instead");
}
}  // namespace config_detail

int BaseConfigData::MajorVersion() const {
  auto parsed = Version();
  // A version that cannot be parsed counts as 0.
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

void BaseConfigData::OverrideApplicationVersion(std::optional<std::string> version) {
  // Passing no value brings the engine's version back.
  VersionOverride() = std::move(version);
}

ConfigData::ConfigData() {
  // The results are unused; the calls are made for their effect on this document.
  GetConfigFor<AppmetricaConfig>();
  GetConfigFor<AppsflyerConfig>();
  GetConfigFor<AdmobConfig>();
  GetConfigFor<ShopConfig>();
  GetConfigFor<GloryPathConfig>();
}

}  // namespace drumfield
