/*
 * Keeps the chosen language and the loaded tables, and turns keys into texts. Initialize settles
 * the language first, from the profile or the device, and then loads the tables that the static
 * lookups read. The state belongs to the current game context, so each game has its own tables,
 * device override and source. The code in use is held there and in the saved data, and
 * SetCurrentLanguage writes both.
 */
#include "src/framework/text/localization.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

using Table = std::unordered_map<std::string, std::string>;

// The current game's language and texts.
struct LocalizationState {
  std::string language;
  HashTable<std::string, Table> translations;
  std::optional<SystemLanguage> deviceOverride;
  Localization::TextAssetSource source;
};

LocalizationState& TheLocalization() { return GameContext::Current().Get<LocalizationState>(); }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern matches at every position, so without this check the loop below would never
  // end.
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a value that contains its own placeholder is
  // not expanded again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The text assets of a folder, in the asset store's order.
std::vector<Localization::TextAsset> ReadAssetFolder(const std::string& folder) {
  std::vector<Localization::TextAsset> assets;
  for (const std::string& path : engine::AssetStore::List(folder)) {
    auto text = engine::AssetStore::LoadText(path);
    if (!text) continue;  // not a text asset
    // Everything up to the last slash is dropped: "Localization/en-US" gives "en-US". Without a
    // slash, npos + 1 wraps to 0 and the whole path stays.
    assets.push_back({path.substr(path.find_last_of('/') + 1), *text});
  }
  return assets;
}

Table ReadLanguageFile(const Localization::TextAsset& asset) {
  Json json = ParseJson(asset.text);
  if (!json.is_object()) throw std::runtime_error("language file " + asset.name + " is not a JSON object");
  Table table;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string())
      throw std::runtime_error("language file " + asset.name + ": \"" + key + "\" is not a text");
    // Keys are stored in lower case because lookups lower theirs as well; "Play" and "play"
    // therefore collide, and emplace reports the second instead of overwriting the first.
    if (!table.emplace(Lower(key), value.get<std::string>()).second)
      throw std::runtime_error("language file " + asset.name + " repeats the key \"" + key + "\"");
  }
  return table;
}

}  // namespace

ModuleTypes Localization::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Localization::Initialize() {
  ResetDataLink();
  // A broken language file throws; the exception becomes a rejected promise, so the caller learns
  // of it there.
  try {
    RefreshLanguages();
  } catch (const std::exception& e) {
    return engine::Promise<>::Rejected(engine::MakeError(e.what()));
  }
  return engine::Promise<>::Resolved();
}

std::string Localization::Translate(const std::string& key, bool restrict) {
  return TranslateFromLanguage(key, TheLocalization().language, restrict);
}

std::string Localization::TranslateFromLanguage(const std::string& key, const std::string& strictLanguage,
                                                bool restrict) {
  // Both branches yield a temporary string, which the reference keeps alive to the end of the
  // function.
  const std::string& code = strictLanguage.empty() ? std::string(kFallbackLanguage) : strictLanguage;
  const Table* table = TheLocalization().translations.Find(code);
  if (!table) return key;
  auto it = table->find(Lower(key));
  if (it == table->end()) return restrict ? std::string() : key;
  return it->second;
}

std::string Localization::Translate(const std::string& key, const HashTable<std::string, std::string>& values) {
  std::string text = Translate(key);
  for (const auto& [name, value] : values) ReplaceAll(text, "{" + name + "}", value);
  return text;
}

std::string Localization::Translate(const std::string& key, const std::vector<std::string>& values) {
  std::string text = Translate(key);
  // The closing brace is part of the pattern, so "{1}" does not match inside "{10}". With "3" and
  // "5", "{1}/{2}" becomes "3/5".
  for (size_t i = 0; i < values.size(); ++i) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", values[i]);
  return text;
}

const std::string& Localization::CurrentLanguage() { return TheLocalization().language; }

void Localization::SetCurrentLanguage(const std::string& code) {
  // The code is stored before the message goes out, because subscribers such as LocalizedText
  // translate at once and read the language from this state.
  TheLocalization().language = code;
  Data().currentLanguage = code;
  Rx::Publish(MSG_SWITCH_LANGUAGE, code);
}

std::vector<std::string> Localization::Languages() { return TheLocalization().translations.Keys(); }

std::vector<std::string> Localization::OfferedLanguages() {
  auto config = Config();
  return config ? config->languages.Values() : std::vector<std::string>{kFallbackLanguage};
}

void Localization::TryToSetSystemLanguage() {
  auto config = Config();
  if (config) {
    if (const std::string* code = config->languages.Find(DeviceLanguage())) {
      Data().currentLanguage = *code;
      TheLocalization().language = *code;
      return;
    }
    // A device language outside the configuration falls back to English: with the default table, a
    // German phone gets "en-US".
    const std::string* english = config->languages.Find(SystemLanguage::English);
    if (!english) Log::Problem("LocalizationConfig has no English entry; using " + std::string(kFallbackLanguage));
    Data().currentLanguage = english ? *english : std::string(kFallbackLanguage);
  }
  // Without a configuration the saved code is taken as it is; when it is empty, lookups use the
  // fallback language.
  TheLocalization().language = Data().currentLanguage;
}

void Localization::RefreshLanguages() {
  if (Data().currentLanguage.size() > InputLimits::kMaxLanguageCodeLength) {
    Log::Problem("LocalizationSettings.currentLanguage: a code of " + std::to_string(Data().currentLanguage.size()) +
               " characters ignored");
    // Once cleared, the code counts as never chosen, and the branch below asks the device instead.
    Data().currentLanguage.clear();
  }
  const std::string saved = Data().currentLanguage;
  if (saved.empty())
    TryToSetSystemLanguage();
  else
    SetCurrentLanguage(saved);

  auto& state = TheLocalization();
  auto assets = state.source ? state.source(kFolder) : ReadAssetFolder(kFolder);
  for (const auto& asset : assets) {
    state.translations.Remove(asset.name);
    state.translations.Set(asset.name, ReadLanguageFile(asset));
  }
}

SystemLanguage Localization::DeviceLanguage() {
  if (TheLocalization().deviceOverride) return *TheLocalization().deviceOverride;
  return SystemLanguageFromLocale(engine::Application::systemLanguage());
}

void Localization::OverrideDeviceLanguage(std::optional<SystemLanguage> language) {
  TheLocalization().deviceOverride = language;
}

// Takes effect at the next RefreshLanguages; an empty function brings back the asset store.
void Localization::SetTextAssetSource(TextAssetSource source) { TheLocalization().source = std::move(source); }

DRUMFIELD_RECORD_DEFINE(LocalizationSettings)
DRUMFIELD_RECORD_DEFINE(LocalizationConfig)

}  // namespace drumfield
