#include "src/framework/documents/local_profile.h"

#include <exception>
#include <optional>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/file_io.h"
#include "engine/core/time.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/json_kept.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"

namespace drumfield {

namespace {
constexpr const char* kBlankProfileText = "Can't load local profile, creating a blank one...";
// The lost parts the log names one by one; the copy kept aside has them all.
constexpr size_t kLostPartsShown = 10;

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
  // profile.json as it was read, for a copy kept aside.
  std::string textFromFile;
  // What the file held that this build does not understand, written back at
  // every save of the document read with it.
  JsonKeptContent kept;
  bool keptLossReported = false;
  bool copyKeptAside = false;
  bool loadedOnce = false;
  bool isTest = false;
  // profile.json is there but could not be read: why, and nothing is saved
  // over it in this run.
  std::string heldBack;
  bool heldBackReported = false;
  // The last save did not reach the disk; the next change tries again.
  bool lastSaveFailed = false;
  double lastFailedAt = 0;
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
    Log::Problem("Can't keep the unreadable profile aside: " + ec.message());
  else
    Log::Problem("The unreadable profile is kept as " + aside.filename().string());
}

// A record about to be replaced still sits in profile.json as it was read:
// a copy of the whole file keeps it for the player, once per load.
void KeepProfileCopyAside() {
  ProfileState& state = TheProfile();
  if (state.isTest || state.copyKeptAside || state.generationFromFile != state.generation) return;
  const std::filesystem::path aside = AsideProfilePath(LocalProfile::kReplacedRecordSuffix);
  std::string error;
  state.copyKeptAside = true;
  if (!engine::WriteFileSafely(aside, state.textFromFile, &error))
    Log::Problem("Can't keep a copy of the profile aside: " + error);
  else
    Log::Problem("The profile as it was read is kept as " + aside.filename().string());
}

// The document as it is saved: while it is the one read from the file, with
// what that file held and this build does not know put back in its place.
// What has no place any more is lost from the file, so the file as it was
// read is kept aside first, once.
std::string DocumentText(const ProfileData& document) {
  ProfileState& state = TheProfile();
  if (state.kept.Empty() || state.generationFromFile != state.generation) return ToJsonText(document);
  std::vector<std::string> lost;
  std::string text = ToJsonTextKeeping(document, state.kept, &lost);
  if (!lost.empty()) {
    KeepProfileCopyAside();
    if (!state.keptLossReported) {
      std::string parts;
      for (size_t i = 0; i < lost.size() && i < kLostPartsShown; ++i) parts += "\n  " + lost[i];
      if (lost.size() > kLostPartsShown) parts += "\n  and " + std::to_string(lost.size() - kLostPartsShown) + " more";
      Log::Problem("profile.json: " + std::to_string(lost.size()) +
                   " part(s) this build does not know have no place in the profile any more:" + parts);
    }
    state.keptLossReported = true;
  }
  return text;
}

// One failure is told to the player once, however often the retries fail.
void NoteSaveFailed() {
  ProfileState& state = TheProfile();
  state.lastFailedAt = engine::Time::realtimeSinceStartup();
  if (state.lastSaveFailed) return;
  state.lastSaveFailed = true;
  Rx::Publish(LocalProfile::MSG_SAVE_FAILED);
}

}  // namespace

namespace profile_detail {
void ReportReplacedRecord(const std::string& key, const ModuleData* found) {
  Log::Problem("Profile record \"" + key + "\" was " +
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
  ProfileState& state = TheProfile();
  state.heldBack.clear();
  state.heldBackReported = false;
  state.textFromFile.clear();
  if (int removed = Utils::RemoveStaleTempFiles(PROFILE_FILENAME); removed > 0)
    Log::Message("Removed " + std::to_string(removed) + " unfinished profile save(s)");
  engine::FileContent file = Utils::ReadTextFile(PROFILE_FILENAME);
  switch (file.status) {
    case engine::FileStatus::Ok:
      LoadFromText(std::move(file.bytes));
      break;
    case engine::FileStatus::Missing:
      Log::Message(std::string(kBlankProfileText) + file.error);
      Install(std::make_unique<ProfileData>());
      break;
    case engine::FileStatus::NotAFile:
    case engine::FileStatus::Unreadable:
      // Perhaps only for now (a permission, a busy disk): the file may be the
      // only copy of the player's progress, so it stays where it is and this
      // run saves nothing over it.
      state.heldBack = file.error;
      Log::Problem(std::string(kBlankProfileText) + file.error +
                   "; the file is left as it is and nothing is saved over it until the next start");
      Install(std::make_unique<ProfileData>());
      break;
    case engine::FileStatus::TooLarge:
      Log::Problem(std::string(kBlankProfileText) + file.error);
      KeepUnreadableFileAside();
      Install(std::make_unique<ProfileData>());
      break;
  }
  state.loadedOnce = true;
  Data().Migrate();
  return engine::Promise<>::Resolved();
}

void LocalProfile::LoadFromText(std::string text) {
  ProfileState& state = TheProfile();
  try {
    std::vector<std::string> warnings;
    JsonKeptContent kept;
    auto document = std::make_unique<ProfileData>(
        FromJsonText<ProfileData>(text, ComposeSerializerSettings(), &warnings, &kept));
    for (const auto& warning : warnings) Log::Problem("profile.json: " + warning);
    if (!kept.Empty())
      Log::Message("profile.json: " + std::to_string(kept.Size()) +
                   " part(s) this build does not know are kept for the next save");
    Install(std::move(document));
    state.generationFromFile = state.generation;
    state.copyKeptAside = false;
    state.keptLossReported = false;
    state.kept = std::move(kept);
    state.textFromFile = std::move(text);
    Log::Message("Profile loaded.");
  } catch (const std::exception& e) {
    Log::Problem(std::string(kBlankProfileText) + e.what());
    KeepUnreadableFileAside();
    Install(std::make_unique<ProfileData>());
  }
}

engine::Promise<> LocalProfile::SaveLocalProfile() {
  ProfileData& document = Data();
  document.BeforeSave();
  ProfileState& state = TheProfile();
  if (!state.loadedOnce)
    return engine::Promise<>::Rejected(engine::MakeError("the profile is not loaded yet; nothing saved"));
  if (!state.heldBack.empty()) {
    if (!state.heldBackReported)
      Log::Problem("Progress not saved: profile.json could not be read at the start (" + state.heldBack +
                   ") and is not saved over");
    state.heldBackReported = true;
    NoteSaveFailed();
    return engine::Promise<>::Resolved();
  }
  document.updatedAt = static_cast<double>(engine::Clock::UnixSeconds());
  try {
    Utils::SaveTextFile(PROFILE_FILENAME, DocumentText(document));
    Log::Message("Saved local profile... ");
    if (state.lastSaveFailed) Log::Problem("Progress saved again after a failed save");
    state.lastSaveFailed = false;
  } catch (const std::exception& e) {
    Log::Problem(std::string("Progress could not be saved: ") + e.what());
    NoteSaveFailed();
  }
  return engine::Promise<>::Resolved();
}

void LocalProfile::RetryFailedSave() {
  const ProfileState& state = TheProfile();
  if (!state.lastSaveFailed || !state.heldBack.empty() || !state.loadedOnce) return;
  if (engine::Time::realtimeSinceStartup() - state.lastFailedAt < kSaveRetrySeconds) return;
  SaveProfile();
}

bool LocalProfile::LastSaveFailed() { return TheProfile().lastSaveFailed; }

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
