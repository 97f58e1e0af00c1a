#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/framework/modules/game_module_configured.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/modules/message_key.h"
#include "src/framework/documents/module_data.h"
#include "src/framework/text/system_language.h"

namespace drumfield {

// The player's chosen language, saved in the profile.
struct LocalizationSettings : ModuleData {
  // Empty until a language has been chosen or taken from the device.
  std::string currentLanguage;
  DRUMFIELD_RECORD(LocalizationSettings, ModuleData, currentLanguage)
};

// Which language code each device language gets; the values, in order, are
// also the languages offered in the settings popup.
struct LocalizationConfig : ModuleConfig {
  HashTable<SystemLanguage, std::string> languages{{SystemLanguage::Russian, "ru-RU"},
                                                   {SystemLanguage::English, "en-US"}};
  DRUMFIELD_RECORD(LocalizationConfig, ModuleConfig, languages)
};

// Every text shown to the player, looked up by key in the current language.
// Language files are the text assets of the folder "Localization", one per
// language code, each a JSON object of key → text; keys are case-insensitive.
class Localization : public GameModuleConfigured<LocalizationSettings, LocalizationConfig> {
 public:
  static constexpr const char* kFolder = "Localization";
  static constexpr const char* kFallbackLanguage = "en-US";
  static constexpr const char* kLanguageNameKey = "language";

  // Published on every language change; data: the new code (std::string).
  static inline const MessageKey MSG_SWITCH_LANGUAGE = MessageKey::Token();

  struct TextAsset {
    std::string name;  // without extension: the language code
    std::string text;
  };
  // Lists the text assets of a folder, in the asset store's order.
  using TextAssetSource = std::function<std::vector<TextAsset>(const std::string& folder)>;

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // The text of `key` in the current language ("en-US" when none is chosen).
  static std::string Translate(const std::string& key, bool restrict = false);
  // Without a table for the language: `key` as it is. A missing key: "" when
  // `restrict`, otherwise `key`.
  static std::string TranslateFromLanguage(const std::string& key, const std::string& strictLanguage,
                                           bool restrict = false);
  // Every "{name}" replaced by its value, entries in table order.
  static std::string Translate(const std::string& key, const HashTable<std::string, std::string>& values);
  // Every "{1}", "{2}" … replaced by the first, second … text.
  static std::string Translate(const std::string& key, const std::vector<std::string>& values);
  std::string operator[](const std::string& key) const { return Translate(key); }

  static const std::string& CurrentLanguage();
  // Switches, saves the choice in the profile and announces it.
  static void SetCurrentLanguage(const std::string& code);
  // The codes of the loaded language files, in load order.
  static std::vector<std::string> Languages();
  // The codes offered to the player: the configuration's values, in order.
  static std::vector<std::string> OfferedLanguages();

  static void TryToSetSystemLanguage();
  // Throws when a language file is not a JSON object of texts or repeats a
  // key in another letter case.
  static void RefreshLanguages();

  // The device's language. A game may pretend to run on another device:
  // tests stand in for a phone set to another language.
  static SystemLanguage DeviceLanguage();
  static void OverrideDeviceLanguage(std::optional<SystemLanguage> language);
  // Where language files come from; by default the engine's asset store.
  static void SetTextAssetSource(TextAssetSource source);
};

}  // namespace drumfield
