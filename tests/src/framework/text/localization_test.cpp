/*
 * Tests how Localization chooses, switches and saves a language, looks up texts and reads language
 * files. The fixture loads the configuration and profile, supplies files_ in place of the shipped
 * files and records each language announcement in switches_. A test first sets the device
 * language, the saved choice or the files, then calls Start. Module state is shared between
 * instances, which is why temporary Localization objects can reset it and static calls see the
 * result. The final tests read the shipped files and map locale tags.
 */
#include "src/framework/text/localization.h"

#include <gtest/gtest.h>

#include <any>

#include "src/framework/documents/documents_fixture.h"
#include "src/framework/modules/rx.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

class LocalizationTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // Clears what an earlier test left behind, before the documents are loaded and the listener is
    // added.
    Localization().Reset();
    LocalConfig::LoadLocalConfig();
    LocalProfile::LoadLocalProfile();
    // Returns the current files_ on every call, so a test can replace the list and have it read
    // again.
    Localization::SetTextAssetSource([this](const std::string& folder) {
      EXPECT_EQ(folder, "Localization");
      return files_;
    });
    listener_ = Rx::Subscribe(Localization::MSG_SWITCH_LANGUAGE,
                              [this](const std::any& data) { switches_.push_back(std::any_cast<std::string>(data)); });
  }
  void TearDown() override {
    Localization().Reset();
    DocumentsFixture::TearDown();
  }
  bool Start() {
    Localization module;
    // Reset keeps the text source and the device language override, which tests set before calling
    // Start.
    module.Reset();
    return module.Initialize().IsResolved();
  }

  // The two files differ on purpose. Keys use mixed case in one, and the Russian table has no
  // "greet" or "pair".
  std::vector<Localization::TextAsset> files_ = {
      {"en-US", R"({"language": "English", "Menu.Play": "Play", "greet": "Hi {name}, {name}!", "pair": "{1} of {2} {3}"})"},
      {"ru-RU", R"({"language": "Русский", "menu.play": "Играть"})"},
  };
  std::vector<std::string> switches_;
  RxListenerPtr listener_;
};

TEST_F(LocalizationTest, NewProfileTakesTheDeviceLanguageWithoutAnnouncingIt) {
  struct Case {
    SystemLanguage device;
    std::string expected;
  };
  for (const auto& [device, expected] : std::vector<Case>{{SystemLanguage::Russian, "ru-RU"},
                                                         {SystemLanguage::English, "en-US"},
                                                         {SystemLanguage::German, "en-US"},
                                                         {SystemLanguage::Unknown, "en-US"}}) {
    SCOPED_TRACE(EnumName(device));
    // Makes every round look like a new profile. Otherwise the ru-RU saved in the first round
    // would win over the next device language.
    LocalProfile::Data().modules.Clear();
    Localization().Reset();
    Localization::OverrideDeviceLanguage(device);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Localization::CurrentLanguage(), expected);
    EXPECT_EQ(Localization::Data().currentLanguage, expected);
    // The list is not cleared between rounds, so it must stay empty through all four.
    EXPECT_TRUE(switches_.empty());
  }
}

TEST_F(LocalizationTest, SavedChoiceWinsAndIsAnnounced) {
  Localization::OverrideDeviceLanguage(SystemLanguage::Russian);
  // Goes against the Russian device language, so the result shows which of the two wins.
  Localization::Data().currentLanguage = "en-US";
  ASSERT_TRUE(Start());
  EXPECT_EQ(Localization::CurrentLanguage(), "en-US");
  EXPECT_EQ(switches_, std::vector<std::string>{"en-US"});
  EXPECT_EQ(Localization::Translate("menu.play"), "Play");
}

TEST_F(LocalizationTest, SwitchingSavesTheChoiceAndAnnouncesIt) {
  ASSERT_TRUE(Start());
  Localization::SetCurrentLanguage("ru-RU");
  // Holds just the switch, since starting with a new profile announces nothing.
  EXPECT_EQ(switches_, std::vector<std::string>{"ru-RU"});
  EXPECT_EQ(Localization::Translate("MENU.PLAY"), "Играть");
  EXPECT_EQ(Localization()["menu.play"], "Играть");
  LocalProfile::SaveProfile();
  // Reads the saved file back, which proves that the choice reached the disk and not only memory.
  EXPECT_EQ(Json::parse(ReadFile("profile.json"))["modules"]["LocalizationSettings"]["currentLanguage"], "ru-RU");
}

TEST_F(LocalizationTest, LookupRules) {
  Localization::OverrideDeviceLanguage(SystemLanguage::English);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Localization::Translate("menu.play"), "Play") << "keys are stored in lower case";
  EXPECT_EQ(Localization::Translate("Menu.PLAY"), "Play");
  EXPECT_EQ(Localization::Translate("missing.key"), "missing.key");
  // The flag turns the fallback for a missing key from the key itself into an empty text.
  EXPECT_EQ(Localization::Translate("missing.key", true), "");
  EXPECT_EQ(Localization::TranslateFromLanguage("menu.play", "ru-RU"), "Играть");
  EXPECT_EQ(Localization::TranslateFromLanguage("menu.play", ""), "Play") << "no language means English";
  EXPECT_EQ(Localization::TranslateFromLanguage("menu.play", "de-DE", true), "menu.play")
      << "a language without a file shows the key even when restricted";
  EXPECT_EQ(Localization::TranslateFromLanguage("language", "ru-RU"), "Русский");
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en-US", "ru-RU"}));
}

TEST_F(LocalizationTest, Placeholders) {
  ASSERT_TRUE(Start());
  Localization::SetCurrentLanguage("en-US");
  // Positions count from 1. {3} has no value and stays in the text as written.
  EXPECT_EQ(Localization::Translate("pair", std::vector<std::string>{"5", "7"}), "5 of 7 {3}");
  HashTable<std::string, std::string> named{{"name", "Ann"}, {"unused", "x"}};
  // Each occurrence of {name} is replaced, and a value that no placeholder uses is ignored.
  EXPECT_EQ(Localization::Translate("greet", named), "Hi Ann, Ann!");
  // A missing key falls back to its own text, and placeholders in that text are still filled.
  EXPECT_EQ(Localization::Translate("missing {1}", std::vector<std::string>{"a"}), "missing a");
}

TEST_F(LocalizationTest, ReadingAFileAgainReplacesItsTable) {
  ASSERT_TRUE(Start());
  files_ = {{"en-US", R"json({"language": "English (new)"})json"}};
  Localization::RefreshLanguages();
  EXPECT_EQ(Localization::TranslateFromLanguage("language", "en-US"), "English (new)");
  // The new file has no such key, and the old table was replaced rather than merged, so the key
  // comes back.
  EXPECT_EQ(Localization::TranslateFromLanguage("menu.play", "en-US"), "menu.play");
  // ru-RU is not in the new list, yet its earlier table stays loaded.
  EXPECT_EQ(Localization::TranslateFromLanguage("menu.play", "ru-RU"), "Играть");
}

TEST_F(LocalizationTest, BadLanguageFilesKeepTheModuleFromStarting) {
  // In turn: an array instead of an object, a value that is no text, two keys that are equal in
  // lower case, cut-off JSON, no content, and a byte that is not valid UTF-8.
  for (const char* text : {R"([])", R"({"a": 5})", R"({"Key": "x", "KEY": "y"})", R"({"a": "x")", "", "\xff"}) {
    SCOPED_TRACE(text);
    files_ = {{"en-US", text}};
    EXPECT_FALSE(Start());
  }
}

TEST_F(LocalizationTest, WithoutConfigurationTheSavedChoiceIsAllThereIs) {
  LocalConfig::SetData(nullptr);
  Localization().Reset();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Localization::CurrentLanguage(), "");
  EXPECT_EQ(Localization::Translate("menu.play"), "Play") << "English is the fallback";
  // The Russian table is loaded too, but without configuration only English is offered.
  EXPECT_EQ(Localization::OfferedLanguages(), std::vector<std::string>{"en-US"});
}

TEST_F(LocalizationTest, OfferedLanguagesAreTheCodesNotTheDeviceNames) {
  // Follows the order of the configuration, unlike Languages, which lists en-US first.
  EXPECT_EQ(Localization::OfferedLanguages(), (std::vector<std::string>{"ru-RU", "en-US"}));
  auto saved = Json::parse(ToJsonText(*Localization::Config()));
  // Comparing the dumped text also fixes the key order, with Russian before English.
  EXPECT_EQ(saved.dump(), R"({"languages":{"Russian":"ru-RU","English":"en-US"}})");
}

TEST_F(LocalizationTest, ShippedLanguageFilesLoadAndHaveTheSameKeys) {
  Localization::SetTextAssetSource({});  // the real assets folder
  ASSERT_TRUE(Start());
  ASSERT_EQ(Localization::Languages(), (std::vector<std::string>{"en-US", "ru-RU"}));
  EXPECT_EQ(Localization::TranslateFromLanguage("language", "ru-RU"), "Русский");
  EXPECT_EQ(Localization::TranslateFromLanguage("language", "en-US"), "English");

  std::map<std::string, std::set<std::string>> keys;
  for (const char* code : {"en-US", "ru-RU"}) {
    // Read directly rather than through Localization, which stores keys in lower case, so the
    // comparison uses the keys exactly as written.
    std::ifstream in(std::string(DRUMFIELD_ASSETS_DIR) + "/Localization/" + code + ".json");
    std::stringstream text;
    text << in.rdbuf();
    const Json file = Json::parse(text.str());
    for (const auto& [key, value] : file.items()) {
      keys[code].insert(key);
      EXPECT_NE(value.get<std::string>(), "") << code << " " << key;
    }
    // The loop above checks nothing in an empty file, and two empty files would have equal keys. A
    // known key rules that out.
    EXPECT_TRUE(keys[code].contains("ui.version")) << code;
  }
  // Fails when a key was added to or removed from only one language.
  EXPECT_EQ(keys["en-US"], keys["ru-RU"]);
}

TEST(SystemLanguageFromLocale, MapsLocaleTags) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Letter case, a dash or underscore, and endings such as ".UTF-8" or "@euro" make no difference.
  // Chinese needs more than the language code: Hant gives traditional and CN simplified. Tags that
  // name no known language, "C" among them, give Unknown.
  for (auto [locale, language] : {Case{"ru-RU", SystemLanguage::Russian}, Case{"ru_RU.UTF-8", SystemLanguage::Russian},
                                  Case{"en-US", SystemLanguage::English}, Case{"EN_gb", SystemLanguage::English},
                                  Case{"de_DE@euro", SystemLanguage::German}, Case{"pt", SystemLanguage::Portuguese},
                                  Case{"zh-Hant-TW", SystemLanguage::ChineseTraditional},
                                  Case{"zh_CN", SystemLanguage::ChineseSimplified}, Case{"", SystemLanguage::Unknown},
                                  Case{"C", SystemLanguage::Unknown}, Case{"xx-YY", SystemLanguage::Unknown}}) {
    EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
  }
}

}  // namespace
}  // namespace drumfield
