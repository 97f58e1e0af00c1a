/*
 * Checks how the game chooses between its built-in configuration and a config.json in the test
 * folder, and how records are then fetched and saved. A test writes a file or none, loads, and
 * inspects the document reached through LocalConfig::Data(), which is null until something
 * installs a document. The built-in document has version 1.4.2 and five records. A file takes over
 * as a whole, and only if it can be read and its version is higher.
 */
#include "src/framework/documents/local_config.h"

#include <gtest/gtest.h>

#include "src/framework/documents/documents_fixture.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/text/localization.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

// The default price of 5 marks a record that did not come from a file. The class is not among
// kDefaultRecords, so with the built-in document GetConfigFor has to make the record.
struct TuningConfig : ModuleConfig {
  int price = 5;
  DRUMFIELD_RECORD(TuningConfig, ModuleConfig, price)
};
DRUMFIELD_RECORD_DEFINE(TuningConfig)

struct OtherTuningConfig : ModuleConfig {
  // A second known class without fields, used to put a record of the wrong class under the key
  // "TuningConfig".
  DRUMFIELD_RECORD(OtherTuningConfig, ModuleConfig)
};
DRUMFIELD_RECORD_DEFINE(OtherTuningConfig)

const std::vector<std::string> kDefaultRecords = {"AppmetricaConfig", "AppsflyerConfig", "AdmobConfig", "ShopConfig",
                                                  "GloryPathConfig"};

// Both values are pasted in without escaping, so version must not hold quotes or backslashes.
// ConfigFile("1.5", 99) gives a document of version 1.5 whose single record, TuningConfig, has
// price 99.
std::string ConfigFile(const std::string& version, int price) {
  return R"({"version": ")" + version + R"(", "modules": {"TuningConfig": {"$type": "TuningConfig, Drumfield", "price": )" +
         std::to_string(price) + "}}}";
}

class LocalConfigTest : public testing::DocumentsFixture {
 protected:
  // The reference belongs to the document that is current at this call, so tests take it again
  // after every further load.
  ConfigData& Load() {
    EXPECT_TRUE(LocalConfig::LoadLocalConfig().IsResolved());
    EXPECT_NE(LocalConfig::Data(), nullptr);
    return *LocalConfig::Data();
  }
  // Comparing the keys as vectors makes their order count as well: kDefaultRecords must list them
  // in the order in which the document holds them.
  bool IsDefault(ConfigData& document) {
    return document.version == "1.4.2" && document.modules.Keys() == kDefaultRecords;
  }
};

TEST_F(LocalConfigTest, NoFileGivesTheDefaultDocument) {
  EXPECT_EQ(LocalConfig::Data(), nullptr);
  ConfigData& document = Load();
  EXPECT_TRUE(IsDefault(document));
  EXPECT_TRUE(Logged("Loading Local Config..."));
  EXPECT_TRUE(Logged("Can't load local Config, creating a blank one..."));
  EXPECT_FALSE(Exists("config.json")) << "loading never writes";
}

TEST_F(LocalConfigTest, OnlyAHigherVersionReplacesTheDefaults) {
  struct Case {
    std::string version;
    bool fileWins;
  };
  for (const auto& [version, fileWins] : std::vector<Case>{{"1.5", true},
                                                          {"1.4.2.1", true},
                                                          {"2.0.0", true},
                                                          {"1.4.2", false},
                                                          {"1.4", false},
                                                          {"1.4.1", false},
                                                          {"0.9", false},
                                                          {"abc", false},
                                                          {"", false},
                                                          {"1.5.x", false}}) {
    SCOPED_TRACE(version);
    // Each round overwrites the file and loads again, so "1.4.2" right after "2.0.0" also shows
    // that nothing of an earlier winning file remains.
    WriteFile("config.json", ConfigFile(version, 99));
    ConfigData& document = Load();
    EXPECT_EQ(document.GetConfigFor<TuningConfig>()->price, fileWins ? 99 : 5) << ::testing::PrintToString(log_);
    EXPECT_EQ(document.version, fileWins ? version : "1.4.2");
  }
}

TEST_F(LocalConfigTest, NewerFileIsUsedAsItIs) {
  // "Moon" names no platform and is dropped without spoiling the file, which is why one link is
  // counted below.
  WriteFile("config.json", R"({"version": "1.5", "updateLinks": {"Apple": "https://store/app", "Moon": "x"},
                              "modules": {"ShopConfig": {"$type": "ShopConfig, Drumfield"}}})");
  ConfigData& document = Load();
  EXPECT_EQ(document.MajorVersion(), 1);
  EXPECT_EQ(document.MinorVersion(), 5);
  EXPECT_EQ(document.modules.Keys(), std::vector<std::string>{"ShopConfig"}) << "the file's table replaces the defaults";
  EXPECT_EQ(*document.updateLinks.Find(Platform::Apple), "https://store/app");
  EXPECT_EQ(document.updateLinks.Count(), 1u);
}

TEST_F(LocalConfigTest, BrokenNewerFilesFallBackToTheDefaults) {
  // Where a readable version is given it is 1.5, high enough to win, so it is the damage that
  // decides. The cases cover text that is not JSON, a top level that is not an object, a version
  // given as a number, wrong types further in, and a key with the byte 0xff, which is not valid
  // UTF-8.
  for (const char* text : {
           "",
           "{",
           "[]",
           "null",
           R"({"version": 1.5})",
           R"({"version": "1.5", "modules": {"X": {"$type": 7}}})",
           R"({"version": "1.5", "modules": []})",
           R"({"version": "1.5", "updateLinks": {"Apple": 5}})",
           "{\"version\": \"1.5\", \"modules\": {\"\xff\": {}}}",
       }) {
    SCOPED_TRACE(text);
    WriteFile("config.json", text);
    EXPECT_TRUE(IsDefault(Load()));
  }
}

// A newer build's configuration may hold classes this build does not have:
// only those records are left out, the rest of the file is used.
TEST_F(LocalConfigTest, ARecordOfAnUnknownClassLosesOnlyThatRecord) {
  WriteFile("config.json", R"({"version": "9.0", "modules": {
      "X": {"$type": "NoSuchConfig, Drumfield", "a": 1},
      "Y": {"$type": "ProfileData, Drumfield"},
      "TuningConfig": {"$type": "TuningConfig, Drumfield", "price": 7}}})");
  ConfigData& newer = Load();
  EXPECT_EQ(newer.modules.Keys(), std::vector<std::string>{"TuningConfig"});
  EXPECT_EQ(newer.GetConfigFor<TuningConfig>()->price, 7);
  EXPECT_TRUE(Logged("config.json: modules.X: a record of the unknown type \"NoSuchConfig, Drumfield\", ignored"));
  EXPECT_TRUE(Logged("config.json: modules.Y: a record of the unknown type"));
}

TEST_F(LocalConfigTest, GetConfigForAddsTheRecordOnceAndReplacesAWrongClass) {
  ConfigData& document = Load();
  // The first call appends a record and the second returns the same pointer. A module may
  // therefore keep the record and see the changes made through other calls.
  auto first = document.GetConfigFor<LocalizationConfig>();
  EXPECT_EQ(document.GetConfigFor<LocalizationConfig>(), first);
  EXPECT_EQ(document.modules.Keys().back(), "LocalizationConfig");

  // Three ways in which a key can be present without a usable record: a known but different class,
  // no type tag, and null. GetConfigFor must still return a record for each.
  WriteFile("config.json", R"({"version": "9.0", "modules": {
      "TuningConfig": {"$type": "OtherTuningConfig, Drumfield"},
      "OtherTuningConfig": {"price": 1},
      "LocalizationConfig": null}})");
  ConfigData& newer = Load();
  // The stored OtherTuningConfig cannot serve as a TuningConfig, so a fresh record takes its key
  // and the price is the default 5.
  EXPECT_EQ(newer.GetConfigFor<TuningConfig>()->price, 5);
  EXPECT_TRUE(Logged("Config record \"TuningConfig\" was OtherTuningConfig"));
  EXPECT_NE(newer.GetConfigFor<OtherTuningConfig>(), nullptr) << "an untagged record is left out, a fresh one made";
  EXPECT_TRUE(Logged("modules.OtherTuningConfig: a record without a type tag, ignored"));
  EXPECT_NE(newer.GetConfigFor<LocalizationConfig>(), nullptr);
}

TEST_F(LocalConfigTest, SaveWritesTheDocumentOrRejectsWithoutOne) {
  EXPECT_TRUE(LocalConfig::SaveLocalConfig().IsRejected());
  EXPECT_FALSE(Exists("config.json"));

  BaseConfigData::OverrideApplicationVersion("3.0");
  // The record stays owned by the document, so a change through the returned pointer is saved
  // without putting the record back.
  Load().GetConfigFor<TuningConfig>()->price = 12;
  EXPECT_TRUE(LocalConfig::MigrateConfig().IsResolved());
  EXPECT_TRUE(Logged("Saving Config..."));
  EXPECT_TRUE(Logged("Saved local Config... "));
  Json saved = Json::parse(ReadFile("config.json"));
  EXPECT_EQ(saved["version"], "3.0");
  EXPECT_EQ(saved["modules"]["ShopConfig"]["$type"], "ShopConfig, Drumfield");
  EXPECT_EQ(saved["modules"]["TuningConfig"]["price"], 12);
  EXPECT_FALSE(saved.contains("Version")) << "the parsed version is never saved";

  // With the version still at 3.0 the saved file would merely be equal, the defaults would win and
  // the price would be 5. Lowering it to 2.9 lets the file win.
  BaseConfigData::OverrideApplicationVersion("2.9");  // the saved file is newer than this build
  EXPECT_EQ(Load().GetConfigFor<TuningConfig>()->price, 12);
}

TEST_F(LocalConfigTest, TestModeInstallsABrandNewDocument) {
  // Version 9.9 would win in a normal load, so version 0.0.0 and price 5 below show that test mode
  // does not take the file.
  WriteFile("config.json", ConfigFile("9.9", 77));
  LocalConfig::TestInitialize();
  EXPECT_TRUE(LocalConfig::IsTest());
  ASSERT_NE(LocalConfig::Data(), nullptr);
  EXPECT_EQ(LocalConfig::Data()->version, "0.0.0");
  EXPECT_EQ(LocalConfig::Data()->GetConfigFor<TuningConfig>()->price, 5);
}

}  // namespace
}  // namespace drumfield
