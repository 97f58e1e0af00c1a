#pragma once
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

class LocalProfile;

namespace profile_detail {
// Logs that the record under a module's key was of another class.
void ReportReplacedRecord(const std::string& key, const ModuleData* found);
}  // namespace profile_detail

// What every profile document carries: the modules' saved records and two
// time stamps.
class BaseProfileData {
 public:
  virtual ~BaseProfileData() = default;

  // Each module's record, keyed by the record's class name.
  HashTable<std::string, std::shared_ptr<ModuleData>> modules;

  // The record of class T, created with its defaults the first time it is
  // asked for. A record of another class under T's key is replaced by a fresh
  // one, and that is logged.
  template <class T>
  std::shared_ptr<T> GetDataFor() {
    static const std::string key = RecordClassName<T>(engine::TypeName<T>());
    EnsureRecordClass<T, ModuleData>(key);
    if (auto* slot = modules.Find(key)) {
      if (auto typed = std::dynamic_pointer_cast<T>(*slot)) return typed;
      profile_detail::ReportReplacedRecord(key, slot->get());
      auto fresh = std::make_shared<T>();
      *slot = fresh;
      return fresh;
    }
    auto fresh = std::make_shared<T>();
    modules.Set(key, fresh);
    return fresh;
  }

  // Unix seconds of the last save.
  double UpdatedAt() const { return updatedAt; }
  double LastOnline() const { return lastOnline; }

  // Document-level fix-ups: when a new game starts, before every save and
  // after every load.
  virtual void ResetGame(const BaseProfileData* /*previous*/) {}
  virtual void BeforeSave() {}
  virtual void Migrate() {}

 private:
  friend class LocalProfile;
  double updatedAt = 0;
  double lastOnline = 0;

  DRUMFIELD_RECORD(BaseProfileData, void, modules, updatedAt, lastOnline)
};

// The profile document.
class ProfileData : public BaseProfileData {
  DRUMFIELD_RECORD(ProfileData, BaseProfileData)
};

}  // namespace drumfield
