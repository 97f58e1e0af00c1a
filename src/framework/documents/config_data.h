#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/type_name.h"
#include "src/framework/documents/app_version.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// Store platforms, used as keys of the update links.
DRUMFIELD_ENUM_CLASS(Platform, int, GooglePlay, Apple, PC)

class ConfigData;

namespace config_detail {
// Logs that the record under a module's key was of another class.
void ReportReplacedRecord(const std::string& key, const ModuleConfig* found);
}  // namespace config_detail

// What every configuration document carries: its version and store links.
class BaseConfigData {
 public:
  static constexpr const char* kDefaultVersion = "0.0.0";

  virtual ~BaseConfigData() = default;

  // The document's version, major.minor[.build[.revision]].
  std::string version = kDefaultVersion;
  // One link per store; nothing in the game reads it.
  HashTable<Platform, std::string> updateLinks;

  // `version` parsed; empty when it is not a version text. Never saved.
  std::optional<AppVersion> Version() const { return AppVersion::Parse(version); }
  int MajorVersion() const;
  int MinorVersion() const;

  // A new default document stamped with the application's own version.
  static ConfigData CreateDefault();

  // The version of the installed build. A game may pretend to be another
  // build: tests stand in for an older or newer installation with it.
  static std::string ApplicationVersion();
  static void OverrideApplicationVersion(std::optional<std::string> version);

  DRUMFIELD_RECORD(BaseConfigData, void, version, updateLinks)
};

// The configuration document: one record per configured module, keyed by the
// record's class name.
class ConfigData : public BaseConfigData {
 public:
  // A document with the records the game's assembly lists as defaults, in
  // that order (none until it has installed them).
  ConfigData();

  // Installs what every new document starts with; the framework knows no
  // module records, so the game supplies them.
  static void SetDefaultRecords(std::function<void(ConfigData&)> addRecords);

  HashTable<std::string, std::shared_ptr<ModuleConfig>> modules;

  // The record of class T, created with its defaults the first time it is
  // asked for. A record of another class under T's key (a hand-edited file)
  // is replaced by a fresh one, and that is logged.
  template <class T>
  std::shared_ptr<T> GetConfigFor() {
    static const std::string key = RecordClassName<T>(engine::TypeName<T>());
    EnsureRecordClass<T, ModuleConfig>(key);
    if (auto* slot = modules.Find(key)) {
      if (auto typed = std::dynamic_pointer_cast<T>(*slot)) return typed;
      config_detail::ReportReplacedRecord(key, slot->get());
      auto fresh = std::make_shared<T>();
      *slot = fresh;
      return fresh;
    }
    auto fresh = std::make_shared<T>();
    modules.Set(key, fresh);
    return fresh;
  }

  DRUMFIELD_RECORD(ConfigData, BaseConfigData, modules)
};

}  // namespace drumfield
