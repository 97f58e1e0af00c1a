#pragma once
#include <cstdint>
#include <memory>

#include "src/framework/modules/game_module.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {

// A module with a record in the profile document.
template <class DataType>
class GameModuleProfiled : public GameModule {
 public:
  // The record class must be known before the profile is read, so "$type"
  // tags naming it resolve even before the module first asks for it.
  GameModuleProfiled() { EnsureRecordClass<DataType, ModuleData>(engine::TypeName<DataType>()); }

  // The module's record, looked up once and then cached. The link is looked
  // up again when the document itself was replaced (the profile was loaded
  // after the module first asked), so changes never go to a stale record.
  static DataType& Data() {
    ProfileData& document = LocalProfile::Data();
    if (!dataLink || dataGeneration != LocalProfile::DocumentGeneration()) {
      dataLink = document.GetDataFor<DataType>();
      dataGeneration = LocalProfile::DocumentGeneration();
    }
    return *dataLink;
  }
  static void ResetDataLink() { dataLink.reset(); }
  void Reset() override {
    ResetDataLink();
    GameModule::Reset();
  }

 protected:
  static inline std::shared_ptr<DataType> dataLink;
  static inline uint64_t dataGeneration = 0;
};

}  // namespace drumfield
