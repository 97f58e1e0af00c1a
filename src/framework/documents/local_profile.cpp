#include "src/framework/documents/local_profile.h"

#include <exception>
#include <optional>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"

namespace drumfield {

namespace {
std::string ClassNameOf(const ModuleData* record) {
  if (!record) return "empty";
  if (auto* entry = RecordRegistry<ModuleData>::FindByType(typeid(*record))) return entry->name;
  return engine::ShortTypeName(typeid(*record));
}

// The current game's profile and what it knows about the file.
struct ProfileState {
  std::unique_ptr<ProfileData> data;
  uint64_t generation = 0;
  // The generation installed from profile.json, while it is still the one in use.
  std::optional<uint64_t> generationFromFile;
  bool copyKeptAside = false;
  bool loadedOnce = false;
  bool isTest = false;
};

ProfileState& TheProfile() { return GameContext::Current().Get<ProfileState>(); }

void Install(std::unique_ptr<ProfileData> document) {
  TheProfile().data = std::move(document);
  ++TheProfile().generation;
}

// A free name in the data folder: profile.json + suffix + unix time.
std::filesystem::path AsideProfilePath(const char* suffix) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::Application::persistentDataPath();
  const std::string base =
      std::string(LocalProfile::PROFILE_FILENAME) + suffix + std::to_string(engine::Clock::UnixSeconds());
  std::error_code ec;
  fs::path aside = folder / base;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = folder / (base + "-" + std::to_string(n));
  return aside;
}

// Moves an unreadable profile.json out of the way, so the next save does not
// destroy what may be the only copy of a player's progress.
void KeepUnreadableFileAside() {
  namespace fs = std::filesystem;
  const fs::path file = engine::Application::persistentDataPath() / LocalProfile::PROFILE_FILENAME;
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  const fs::path aside = AsideProfilePath(LocalProfile::kUnreadableSuffix);
  fs::rename(file, aside, ec);
  if (ec)
    Log::Error("Can't keep the unreadable profile aside: " + ec.message());
  else
    Log::Message("The unreadable profile is kept as " + aside.filename().string());
}

// A record about to be replaced still sits in profile.json as it was read:
// a copy of the whole file keeps it for the player, once per load.
void KeepProfileCopyAside() {
  ProfileState& state = TheProfile();
  if (state.isTest || state.copyKeptAside || state.generationFromFile != state.generation) return;
  namespace fs = std::filesystem;
  const fs::path file = engine::Application::persistentDataPath() / LocalProfile::PROFILE_FILENAME;
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  const fs::path aside = AsideProfilePath(LocalProfile::kReplacedRecordSuffix);
  fs::copy_file(file, aside, ec);
  state.copyKeptAside = true;
  if (ec)
    Log::Error("Can't keep a copy of the profile aside: " + ec.message());
  else
    Log::Message("The profile as it was read is kept as " + aside.filename().string());
}

}  // namespace

namespace profile_detail {
void ReportReplacedRecord(const std::string& key, const ModuleData* found) {
  Log::Error("Profile record \"" + key + "\" was " +
             ClassNameOf(found) + "; using a fresh " + key +
             " instead");
  KeepProfileCopyAside();
}
}  // namespace profile_detail

ProfileData& LocalProfile::Data() {
  if (!TheProfile().data) Install(std::make_unique<ProfileData>());
  return *TheProfile().data;
}

void LocalProfile::OverrideData(std::unique_ptr<ProfileData> document) { Install(std::move(document)); }

uint64_t LocalProfile::DocumentGeneration() { return TheProfile().generation; }

ModuleTypes LocalProfile::GetDependencies() { return ModuleTypesOf<LocalConfig>(); }

engine::Promise<> LocalProfile::Initialize() { return LoadLocalProfile(); }

void LocalProfile::OnApplicationFocus(bool focused) {
  if (!focused) SaveProfile();
}

void LocalProfile::OnApplicationQuit() {
  for (auto& module : Game::GetModules()) module->OnBeforeQuit();
  SaveProfile();
}

void LocalProfile::Reset() {
  auto fresh = std::make_unique<ProfileData>();
  fresh->updatedAt = static_cast<double>(engine::Clock::UnixSeconds());
  Install(std::move(fresh));
}

engine::Promise<> LocalProfile::LoadLocalProfile() {
  Log::Message("Loading Local profile...");
  if (int removed = Utils::RemoveStaleTempFiles(PROFILE_FILENAME); removed > 0)
    Log::Message("Removed " + std::to_string(removed) + " unfinished profile save(s)");
  try {
    std::string text = Utils::LoadTextFile(PROFILE_FILENAME);
    std::vector<std::string> warnings;
    auto document =
        std::make_unique<ProfileData>(FromJsonText<ProfileData>(text, ComposeSerializerSettings(), &warnings));
    for (const auto& warning : warnings) Log::Message("profile.json: " + warning);
    Install(std::move(document));
    TheProfile().generationFromFile = TheProfile().generation;
    TheProfile().copyKeptAside = false;
    Log::Message("Profile loaded.");
  } catch (const std::exception& e) {
    Log::Message(std::string("Can't load local profile, creating a blank one...") + e.what());
    KeepUnreadableFileAside();
    Install(std::make_unique<ProfileData>());
  }
  TheProfile().loadedOnce = true;
  Data().Migrate();
  return engine::Promise<>::Resolved();
}

engine::Promise<> LocalProfile::SaveLocalProfile() {
  ProfileData& document = Data();
  document.BeforeSave();
  if (!TheProfile().loadedOnce)
    return engine::Promise<>::Rejected(engine::MakeError("the profile is not loaded yet; nothing saved"));
  document.updatedAt = static_cast<double>(engine::Clock::UnixSeconds());
  try {
    Utils::SaveTextFile(PROFILE_FILENAME, ToJsonText(document));
    Log::Message("Saved local profile... ");
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
  return engine::Promise<>::Resolved();
}

void LocalProfile::SaveProfile() { SaveLocalProfile(); }

engine::Promise<> LocalProfile::MigrateProfile() {
  Data().Migrate();
  return engine::Promise<>::Resolved().Then([] {
    Log::Message("Saving profile...");
    SaveProfile();
  });
}

void LocalProfile::TestInitialize() {
  Install(std::make_unique<ProfileData>());
  TheProfile().isTest = true;
}

bool LocalProfile::IsTest() { return TheProfile().isTest; }
bool LocalProfile::LoadedOnce() { return TheProfile().loadedOnce; }

}  // namespace drumfield
