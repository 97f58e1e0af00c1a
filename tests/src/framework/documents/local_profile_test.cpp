/*
 * Follows the player's profile from loading profile.json, through the records that modules read
 * and change, to saving, and checks what is left on disk when a step fails. The document and the
 * state of saving are reached through static LocalProfile calls, so separate LocalProfile objects
 * act on the same profile. A load has to come before a save, or the save is refused. A file with
 * unusable content is moved aside and a blank profile may then be saved; a file that cannot be
 * opened stays in place and blocks saving for that run.
 */
#include "src/framework/documents/local_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/core/time.h"

#include "src/framework/documents/documents_fixture.h"
#include "src/framework/modules/game_module_profiled.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace profile_test {

// A whole number and a table of doubles give the tests two kinds of field to fill with wrong
// types, such as text for coins or for an entry of extras.
struct WalletData : ModuleData {
  int coins = 0;
  HashTable<std::string, double> extras;
  DRUMFIELD_RECORD(WalletData, ModuleData, coins, extras)
};
DRUMFIELD_RECORD_DEFINE(WalletData)

struct BadgeData : ModuleData {
  std::vector<int> badges;
  DRUMFIELD_RECORD(BadgeData, ModuleData, badges)
};
DRUMFIELD_RECORD_DEFINE(BadgeData)

// Spends its last coin on the way out: the quit save must include it.
class Wallet : public GameModuleProfiled<WalletData> {
 public:
  // Wallet reads its record out of the profile, so it names LocalProfile as the module it depends
  // on.
  ModuleTypes GetDependencies() override { return ModuleTypesOf<LocalProfile>(); }
  engine::Promise<> Initialize() override { return engine::Promise<>::Resolved(); }
  // Adds 1000 so that a change made during quitting stands out in the saved number: 5 becomes
  // 1005.
  void OnBeforeQuit() override { Data().coins += 1000; }
};

class LocalProfileTest : public testing::DocumentsFixture {
 protected:
  // Loading resolves even when the file is missing or unusable, because it then ends in a blank
  // profile. Tests have to look at the log, the data or the folder to tell the outcomes apart.
  void Load() { EXPECT_TRUE(LocalProfile::LoadLocalProfile().IsResolved()); }
  // Reads the file on disk and not the document in memory, so it shows only what a save has really
  // written.
  Json SavedProfile() const { return Json::parse(ReadFile("profile.json")); }
};

TEST_F(LocalProfileTest, FirstStartWithoutFileSavesWhatModulesAskedFor) {
  Load();
  EXPECT_TRUE(Logged("Can't load local profile, creating a blank one..."));
  EXPECT_TRUE(LocalProfile::LoadedOnce());
  EXPECT_TRUE(LocalProfile::Data().modules.empty());
  EXPECT_EQ(Files(), std::vector<std::string>{}) << "nothing kept aside when there was no file";

  // Asking for a record creates it in the document. BadgeData is asked for and never changed, yet
  // it is saved below with its type tag.
  LocalProfile::Data().GetDataFor<WalletData>()->coins = 7;
  LocalProfile::Data().GetDataFor<BadgeData>();
  LocalProfile profile;
  profile.OnApplicationFocus(true);
  EXPECT_FALSE(Exists("profile.json")) << "gaining focus saves nothing";
  profile.OnApplicationPause(true);
  EXPECT_FALSE(Exists("profile.json")) << "pause saves nothing";
  // Losing focus is the one event of the three that writes the file.
  profile.OnApplicationFocus(false);

  Json saved = SavedProfile();
  // Records are saved in the order in which they were asked for; sorted by name, BadgeData would
  // come first.
  EXPECT_EQ(saved["modules"].begin().key(), "WalletData");
  EXPECT_EQ(saved["modules"]["WalletData"]["$type"], "WalletData, Drumfield");
  EXPECT_EQ(saved["modules"]["WalletData"]["coins"], 7);
  EXPECT_EQ(saved["modules"]["BadgeData"]["$type"], "BadgeData, Drumfield");
  EXPECT_EQ(saved["updatedAt"], 1700000000.0);
  EXPECT_EQ(saved["lastOnline"], 0.0);
  EXPECT_TRUE(Logged("Saved local profile... "));
}

TEST_F(LocalProfileTest, SavingBeforeTheProfileLoadedIsRefused) {
  // Asking for a record works before any load, but does not make the profile savable. Neither does
  // TestInitialize, so data made in test mode never replaces a real file.
  LocalProfile::Data().GetDataFor<WalletData>();
  EXPECT_TRUE(LocalProfile::SaveLocalProfile().IsRejected());
  LocalProfile::TestInitialize();
  EXPECT_TRUE(LocalProfile::IsTest());
  EXPECT_TRUE(LocalProfile::SaveLocalProfile().IsRejected());
  EXPECT_FALSE(Exists("profile.json"));
}

TEST_F(LocalProfileTest, EachSaveStampsWholeSeconds) {
  Load();
  // The fraction is cut off, not rounded: 1700000100.75 would round up to 1700000101, but
  // 1700000100 is expected.
  engine::Clock::Set(1700000100.75);
  LocalProfile::SaveProfile();
  EXPECT_EQ(SavedProfile()["updatedAt"], 1700000100.0);
  engine::Clock::Set(1700000101.2);
  LocalProfile::SaveProfile();
  EXPECT_EQ(SavedProfile()["updatedAt"], 1700000101.0);
  // The stamp is also set on the document in memory, so UpdatedAt() agrees with the file after a
  // save.
  EXPECT_EQ(LocalProfile::Data().UpdatedAt(), 1700000101.0);
}

// What a newer build wrote and this one does not know goes back into the
// file at every save, in its place.
TEST_F(LocalProfileTest, LoadsASavedProfileAndKeepsWhatItDoesNotKnow) {
  // Unknown content sits at three levels: the field "gems" inside a known record, the whole record
  // "PetData", and "somethingNew" at the top. Each has to survive separately.
  WriteFile("profile.json", R"({
    "modules": {
      "WalletData": {"$type": "WalletData, Drumfield", "coins": 42, "gems": 3, "extras": {"a": 1.5}},
      "BadgeData": {"$type": "BadgeData, Drumfield", "badges": [1, 2]},
      "PetData": {"$type": "PetData, Drumfield", "name": "Rex"}
    },
    "updatedAt": 1600000000, "lastOnline": 1500000000.0, "somethingNew": {"deep": [1, 2]}})");
  Load();
  EXPECT_TRUE(Logged("Profile loaded."));
  EXPECT_TRUE(Logged("PetData: a record of the unknown type \"PetData, Drumfield\", kept as it is"));
  EXPECT_EQ(LocalProfile::Data().GetDataFor<WalletData>()->coins, 42);
  EXPECT_EQ(LocalProfile::Data().GetDataFor<BadgeData>()->badges, (std::vector<int>{1, 2}));
  EXPECT_EQ(LocalProfile::Data().LastOnline(), 1500000000.0);
  LocalProfile::Data().GetDataFor<WalletData>()->coins = 50;
  // The second round shows that the unknown parts are still held after the first save and not used
  // up by it. The changed coins show that known fields are written from memory, while "gems"
  // beside them comes from the file.
  for (int save = 0; save < 2; ++save) {
    LocalProfile::SaveProfile();
    Json saved = SavedProfile();
    EXPECT_EQ(saved["somethingNew"], Json::parse(R"({"deep": [1, 2]})"));
    EXPECT_EQ(saved["modules"]["WalletData"]["gems"], 3);
    EXPECT_EQ(saved["modules"]["WalletData"]["coins"], 50);
    EXPECT_EQ(saved["modules"]["WalletData"]["extras"]["a"], 1.5);
    EXPECT_EQ(saved["modules"]["PetData"], Json::parse(R"({"$type": "PetData, Drumfield", "name": "Rex"})"));
    EXPECT_EQ(saved["lastOnline"], 1500000000.0) << "never changed by the game";
  }
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"}) << "nothing was lost, so no copy is kept";
}

TEST_F(LocalProfileTest, UnreadableProfileIsKeptAsideBeforeTheBlankOneIsSaved) {
  // The JSON is well formed, but one field has the wrong type. That is enough to make the whole
  // profile count as unreadable.
  const std::string broken = R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": "many"}}})";
  WriteFile("profile.json", broken);
  Load();
  EXPECT_TRUE(Logged("Can't load local profile, creating a blank one...modules.WalletData.coins: expected a whole"));
  EXPECT_TRUE(LocalProfile::Data().modules.empty());
  // The file is moved, not copied: profile.json is gone and the new name ends in the clock's whole
  // seconds.
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json.unreadable-1700000000"});
  EXPECT_EQ(ReadFile("profile.json.unreadable-1700000000"), broken);

  // Saving is allowed here, since the broken file is already out of the way and the blank profile
  // cannot overwrite it.
  LocalProfile::SaveProfile();
  EXPECT_EQ(Files(), (std::vector<std::string>{"profile.json", "profile.json.unreadable-1700000000"}));
  EXPECT_EQ(ReadFile("profile.json.unreadable-1700000000"), broken);

  // A second bad file in the same second does not overwrite the first one kept.
  WriteFile("profile.json", "{");
  Load();
  // The name with 1700000000 is taken, so the second file gets "-1" added.
  EXPECT_EQ(Files(), (std::vector<std::string>{"profile.json.unreadable-1700000000",
                                               "profile.json.unreadable-1700000000-1"}));
  EXPECT_EQ(ReadFile("profile.json.unreadable-1700000000"), broken);
}

TEST_F(LocalProfileTest, HostileFilesEndInABlankProfile) {
  std::string deep;
  // Ten thousand nested objects make sure that depth alone cannot bring the loader down. The
  // innermost key has no value, so the text is malformed as well.
  for (int i = 0; i < 10000; ++i) deep += R"({"modules":)";
  deep += std::string(10000, '}');
  // The numbers are chosen to overflow: 1e40 does not fit an int, and 1e999 does not fit a double.
  // The bytes C3 28 are not valid UTF-8. The last text has a zero byte inside, so its length of 16
  // is given; without it the string would end at that byte.
  const std::vector<std::string> hostile = {
      "",
      "   \n",
      "null",
      "{\"modules\": {\"WalletData\": {\"$type\": \"WalletData, Drumfield\", \"coins\": 4",
      "[1, 2, 3]",
      "\"profile\"",
      R"({"modules": []})",
      R"({"modules": {"WalletData": 5}})",
      R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": "many"}}})",
      R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": 1e40}}})",
      R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": NaN}}})",
      R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "extras": {"a": "x"}}}})",
      R"({"modules": {"WalletData": {"$type": null}}})",
      R"({"updatedAt": "yesterday"})",
      R"({"updatedAt": 1e999})",
      "{\"modules\": {\"W\xc3\x28\": {}}}",
      std::string(10000, '['),
      deep,
      std::string("{\"modules\"\0: {}}", 16),
  };
  for (size_t i = 0; i < hostile.size(); ++i) {
    SCOPED_TRACE(i);
    WriteFile("profile.json", hostile[i]);
    // Moving the clock by one second per case gives each kept file a name of its own, such as
    // 1700000003 for i = 3. With a fixed clock the later ones would get a counter at the end, and
    // the lookup below would miss them.
    engine::Clock::Set(1700000000 + static_cast<double>(i));
    Load();
    EXPECT_TRUE(LocalProfile::Data().modules.empty());
    EXPECT_FALSE(Exists("profile.json"));
    // Comparing the full text proves that the file was set aside byte for byte, including the one
    // with a zero byte.
    EXPECT_EQ(ReadFile("profile.json.unreadable-" + std::to_string(1700000000 + i)), hostile[i]);
  }
}

TEST_F(LocalProfileTest, OddButReadableValuesLoad) {
  // None of these oddities may cost the player the profile: 3.0 for a whole number, null for a
  // table entry, a record or the time, a missing tag, a tag that is not the first field, and a
  // type that cannot be used here.
  const std::string odd = R"({"modules": {
      "WalletData": {"$type": "WalletData, Drumfield", "coins": 3.0, "extras": {"a": null}},
      "BadgeData": {"badges": [1]},
      "Ghost": null,
      "Late": {"coins": 1, "$type": "WalletData, Drumfield"},
      "Stranger": {"$type": "ProfileData, Drumfield"}},
    "updatedAt": null})";
  WriteFile("profile.json", odd);
  Load();
  EXPECT_TRUE(Logged("Profile loaded."));
  EXPECT_EQ(LocalProfile::Data().GetDataFor<WalletData>()->coins, 3);
  // An untagged record names no class: it is kept as it is, and a module that
  // asks for its key gets a fresh record.
  EXPECT_TRUE(Logged("modules.BadgeData: a record without a type tag, kept as it is"));
  // This call puts a fresh BadgeData under the key that the untagged record held, and so displaces
  // it. The replaced-record copy checked below is the result.
  EXPECT_TRUE(LocalProfile::Data().GetDataFor<BadgeData>()->badges.empty());
  LocalProfile::SaveProfile();
  const Json saved = SavedProfile();
  EXPECT_EQ(saved["modules"]["BadgeData"]["$type"], "BadgeData, Drumfield");
  EXPECT_EQ(saved["modules"]["Stranger"], Json::parse(R"({"$type": "ProfileData, Drumfield"})"));
  EXPECT_EQ(saved["modules"]["Late"]["coins"], 1) << "a tag placed later names no class either: kept as it was";
  // The untagged BadgeData has no place beside the fresh one: the file as read is kept.
  EXPECT_TRUE(Logged("have no place in the profile any more:\n  modules.BadgeData = {\"badges\":[1]}"));
  // The copy holds the complete text that was loaded, not just the displaced record.
  EXPECT_EQ(ReadFile("profile.json.replaced-record-1700000000"), odd);
}

TEST_F(LocalProfileTest, QuitSavesAfterEveryModuleHadItsLastWord) {
  WriteFile("profile.json", R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": 5}}})");
  // No Load() is needed here: starting the game with these modules loads the profile, as the 5
  // coins show.
  StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Wallet>()});
  ASSERT_TRUE(Game::IsActivated<Wallet>());
  EXPECT_EQ(Wallet::Data().coins, 5);
  // The modules' OnBeforeQuit has to run before the file is written. In the other order the file
  // would still say 5, and the last change would be lost.
  Game::Get<LocalProfile>()->OnApplicationQuit();
  EXPECT_EQ(SavedProfile()["modules"]["WalletData"]["coins"], 1005);
}

TEST_F(LocalProfileTest, ResetStartsANewGameWithoutTouchingTheFile) {
  WriteFile("profile.json", R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": 5}}})");
  StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Wallet>()});
  // The 9 stays in memory while the file says 5. After the reset a 9 would mean that the old
  // record is still in use and a 5 that the file was read again; only 0 is a new game.
  Wallet::Data().coins = 9;
  // The later time shows that the reset made a new document, stamped at that moment.
  engine::Clock::Set(1700000500);
  Game::ResetModules();
  EXPECT_EQ(Wallet::Data().coins, 0) << "modules read a new default record";
  EXPECT_EQ(LocalProfile::Data().UpdatedAt(), 1700000500.0);
  EXPECT_EQ(SavedProfile()["modules"]["WalletData"]["coins"], 5) << "the old file stays until the next save";
  LocalProfile::SaveProfile();
  EXPECT_EQ(SavedProfile()["modules"]["WalletData"]["coins"], 0);
}

TEST_F(LocalProfileTest, FailedSaveKeepsTheInMemoryDocumentAndTheOldFile) {
  Load();
  LocalProfile::Data().GetDataFor<WalletData>()->coins = 1;
  LocalProfile::SaveProfile();
  // Moves the good file out of the way so that a folder can take its name and make the next save
  // fail.
  std::filesystem::rename(folder_ / "profile.json", folder_ / "kept.json");
  std::filesystem::create_directories(folder_ / "profile.json" / "blocker");  // the rename cannot replace a folder
  LocalProfile::Data().GetDataFor<WalletData>()->coins = 2;
  // The promise resolves although nothing was written, so a caller cannot take it as proof of a
  // save. The log and LastSaveFailed() tell of the failure.
  EXPECT_TRUE(LocalProfile::SaveLocalProfile().IsResolved());
  EXPECT_EQ(LocalProfile::Data().GetDataFor<WalletData>()->coins, 2);
  EXPECT_EQ((Files()), (std::vector<std::string>{"kept.json", "profile.json"})) << "no temporary file left";
  EXPECT_TRUE(std::any_of(log_.begin(), log_.end(), [](auto& l) { return l.find("can't replace") != std::string::npos; }));
}

// A read-only folder or a full disk once left no trace in a player's build:
// the failure is logged in every build, the player told once, and a later
// change tries again.
TEST_F(LocalProfileTest, AFailedSaveIsToldOnceAndTriedAgainOnALaterChange) {
  engine::Application::SetDevelopmentBuild(false);
  StartGame({});  // a player's build
  Load();
  int told = 0;
  // The listener holds a reference to the local counter, so it has to be unsubscribed before the
  // test ends.
  auto listener = Rx::Subscribe(LocalProfile::MSG_SAVE_FAILED, [&](const std::any&) { ++told; });
  std::filesystem::create_directories(folder_ / "profile.json" / "blocker");
  LocalProfile::SaveProfile();
  LocalProfile::SaveProfile();
  EXPECT_EQ(told, 1) << "one failure, however often it is tried";
  EXPECT_TRUE(LocalProfile::LastSaveFailed());
  EXPECT_TRUE(Logged("Progress could not be saved: can't replace"));
  EXPECT_FALSE(Logged("Saved local profile")) << "chatter stays out of a player's build";

  std::filesystem::remove_all(folder_ / "profile.json");
  // The obstacle is gone, but a retry waits until kSaveRetrySeconds have passed, so a lasting
  // failure does not cause constant disk work. Advancing engine::Time ends the wait.
  LocalProfile::RetryFailedSave();
  EXPECT_FALSE(Exists("profile.json")) << "not again at once";
  engine::Time::Advance(float(LocalProfile::kSaveRetrySeconds));
  LocalProfile::RetryFailedSave();
  EXPECT_TRUE(Exists("profile.json"));
  EXPECT_FALSE(LocalProfile::LastSaveFailed());
  EXPECT_TRUE(Logged("Progress saved again after a failed save"));
  LocalProfile::RetryFailedSave();  // nothing failed: nothing to do
  Rx::Unsubscribe(listener);
}

// A file that is there but cannot be opened may be the only copy of the
// player's progress, and the trouble may pass: it stays where it is, the run
// starts blank, and nothing is saved over it.
TEST_F(LocalProfileTest, AProfileThatCannotBeOpenedIsLeftAloneAndNeverSavedOver) {
  namespace fs = std::filesystem;
  // make puts the obstacle at the given path, and says is a part of the message that the log must
  // then contain.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* says;
  };
  // The link's target is relative to its own folder, so it points to itself and can never be
  // resolved. Simply opening a pipe for reading waits until someone writes to it, so that case
  // also shows that the load does not hang.
  const Case cases[] = {
      {"a loop of links", [](const fs::path& p) { fs::create_symlink("profile.json", p); },
       "Too many levels of symbolic links"},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "x"); }, "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ban on saving lasts until the next start, so every case begins another game, with its
    // own counter and an emptied log.
    NextGame();
    const fs::path file = folder_ / "profile.json";
    c.make(file);
    // symlink_status looks at the link itself; status would follow it and fail on the loop.
    const auto before = fs::symlink_status(file).type();
    int told = 0;
    auto listener = Rx::Subscribe(LocalProfile::MSG_SAVE_FAILED, [&](const std::any&) { ++told; });
    log_.clear();
    Load();
    EXPECT_TRUE(LocalProfile::LoadedOnce());
    EXPECT_TRUE(LocalProfile::Data().modules.empty());
    EXPECT_TRUE(Logged(c.says));
    EXPECT_TRUE(Logged("the file is left as it is and nothing is saved over it until the next start"));
    LocalProfile::Data().GetDataFor<WalletData>()->coins = 3;
    // An ordinary save and the one at quitting are both refused, yet the player is told once. A
    // refused save counts as failed in LastSaveFailed() too.
    LocalProfile::SaveProfile();
    LocalProfile{}.OnApplicationQuit();
    EXPECT_EQ(fs::symlink_status(file).type(), before) << "still the same thing in its place";
    EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"}) << "nothing kept aside, nothing written beside";
    EXPECT_TRUE(Logged("Progress not saved: profile.json could not be read at the start"));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(LocalProfile::LastSaveFailed());
    Rx::Unsubscribe(listener);
    // Frees the name for the next case, whichever kind of obstacle stands there.
    fs::remove_all(file);
  }
}

TEST_F(LocalProfileTest, ARecordAskedForBeforeTheLoadFollowsTheLoadedDocument) {
  WriteFile("profile.json", R"({"modules": {"WalletData": {"$type": "WalletData, Drumfield", "coins": 5}}})");
  // Wallet::Data() is static, so a link left from an earlier test is dropped first.
  Wallet::ResetDataLink();
  Wallet::Data().coins = 1;  // a module that reads its record before the profile is loaded
  Load();
  // The 1 set before the load is given up in favour of the file's 5.
  EXPECT_EQ(Wallet::Data().coins, 5);
  // If Wallet still held the record from before the load, this 6 would go to an object outside the
  // document and the file would keep 5.
  Wallet::Data().coins = 6;
  LocalProfile::SaveProfile();
  EXPECT_EQ(SavedProfile()["modules"]["WalletData"]["coins"], 6) << "the change reaches the file";
}

}  // namespace profile_test
}  // namespace drumfield
