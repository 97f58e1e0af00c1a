#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/framework/modules/game_module.h"
#include "src/framework/documents/profile_data.h"

namespace drumfield {

// Owns the player's profile: read once at start-up, written back when the
// application loses focus and when it quits.
class LocalProfile : public GameModule {
 public:
  static constexpr const char* PROFILE_FILENAME = "profile.json";
  // A profile that cannot be read is kept under this name + unix time.
  static constexpr const char* kUnreadableSuffix = ".unreadable-";
  // A copy of the profile as read, kept when a record in it was of the wrong
  // class and is replaced by a fresh one.
  static constexpr const char* kReplacedRecordSuffix = ".replaced-record-";

  // The current document; an empty one is created if there is none.
  static ProfileData& Data();
  // Replaces the document in memory; nothing is saved.
  static void OverrideData(std::unique_ptr<ProfileData> document);
  // Changes whenever the document is replaced (load, reset, override).
  static uint64_t DocumentGeneration();

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  // A new empty document stamped with the current time; nothing is written.
  void Reset() override;

  // Always resolves; an unreadable or oversized file is kept aside and a blank
  // profile used. Temporary files of an interrupted save are removed first.
  static engine::Promise<> LoadLocalProfile();
  // Rejects until the profile has been loaded; a failed write is logged,
  // leaves the previous file intact and resolves.
  static engine::Promise<> SaveLocalProfile();
  static void SaveProfile();
  static engine::Promise<> MigrateProfile();

  // An empty document without reading the file; nothing is ever saved then.
  static void TestInitialize();
  static bool IsTest();
  static bool LoadedOnce();
};

}  // namespace drumfield
