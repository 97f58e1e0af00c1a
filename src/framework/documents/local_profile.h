#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/framework/modules/game_module.h"
#include "src/framework/modules/message_key.h"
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
  // No data: a save did not reach the disk (or was held back), after a
  // save that did. The screens tell the player.
  static inline const MessageKey MSG_SAVE_FAILED = MessageKey::Token();
  // After a failed save, a change tries again, at most this often.
  static constexpr double kSaveRetrySeconds = 10;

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

  // Always resolves. A file that was read but does not parse, or is larger
  // than the document limit, is kept aside and a blank profile used; a file
  // that is there but cannot be opened or read (or is not a regular file) is
  // left where it is, a blank profile used and nothing saved over it in this
  // run. Temporary files of an interrupted save are removed first.
  static engine::Promise<> LoadLocalProfile();
  // Rejects until the profile has been loaded; a failed or held-back write
  // is logged in every build, announced with MSG_SAVE_FAILED, leaves the
  // previous file intact and resolves.
  static engine::Promise<> SaveLocalProfile();
  static void SaveProfile();
  // Saves again when the last save failed (and not in the last
  // kSaveRetrySeconds); the game calls it whenever the player's state changes.
  static void RetryFailedSave();
  static bool LastSaveFailed();
  static engine::Promise<> MigrateProfile();

  // An empty document without reading the file; nothing is ever saved then.
  static void TestInitialize();
  static bool IsTest();
  static bool LoadedOnce();

 private:
  // Reads a document from profile.json's text; one that does not parse is
  // kept aside and a blank one used.
  static void LoadFromText(std::string text);
};

}  // namespace drumfield
