/*
 * Stores module records by class name and creates each on first request, so callers get a record
 * without checking for one.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "src/framework/game_module.h"
#include "src/framework/module_data.h"

namespace drumfield {

// The player's profile: one record per module, keyed by the record's class name.
class ProfileData {
 public:
  template <class T>
  std::shared_ptr<T> GetDataFor() {
    // A new name yields an empty slot, and a record of an unrelated class fails the cast; in both
    // cases a default T takes the slot.
    auto& slot = records[engine::TypeName<T>()];
    auto typed = std::dynamic_pointer_cast<T>(slot);
    if (!typed) {
      typed = std::make_shared<T>();
      slot = typed;
    }
    return typed;
  }
  std::map<std::string, std::shared_ptr<ModuleData>> records;
};

class LocalProfile : public GameModule {
 public:
  static ProfileData& Data();

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override { return engine::Promise<>::Resolved(); }
  void Reset() override;
};

}  // namespace drumfield
