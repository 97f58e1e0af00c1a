#pragma once
#include <cstdint>
#include <memory>

#include "src/framework/modules/game_context.h"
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

  // The current game's record, looked up once and then cached. The link is
  // looked up again when the document itself was replaced (the profile was
  // loaded after the module first asked), so changes never go to a stale record.
  static DataType& Data() {
    DataLink& link = GameContext::Current().Get<DataLink>();
    ProfileData& document = LocalProfile::Data();
    if (!link.record || link.generation != LocalProfile::DocumentGeneration()) {
      link.record = document.GetDataFor<DataType>();
      link.generation = LocalProfile::DocumentGeneration();
    }
    return *link.record;
  }
  static void ResetDataLink() { GameContext::Current().Get<DataLink>().record.reset(); }
  void Reset() override {
    ResetDataLink();
    GameModule::Reset();
  }

 private:
  // `dataLink`, kept by the game for each record class.
  struct DataLink {
    std::shared_ptr<DataType> record;
    uint64_t generation = 0;
  };
};

}  // namespace drumfield
