/*
 * Checks how the profile and config loaders treat input beyond the size limits, leftovers of
 * unfinished saves, and records stored under the wrong class. A test writes files into the
 * fixture's private folder, loads, then looks at the data, the captured log or the folder's
 * listing. A too large value costs only its own member, while a too large document is refused
 * whole. The fixture sets the clock to 1700000000, and that number ends the names of files kept
 * aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "src/framework/documents/documents_fixture.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/json_utils.h"

namespace drumfield {
namespace document_limits_test {

struct PurseData : ModuleData {
  // The defaults differ from what the test files hold, so an untouched member can be told from a
  // loaded one: coins is 3 here and 9 in the files made by Profile().
  double gold = 5;
  std::string language = "en-US";
  std::vector<int> history{1};
  HashTable<std::string, double> extras;
  int coins = 3;
  DRUMFIELD_RECORD(PurseData, ModuleData, gold, language, history, extras, coins)
};
DRUMFIELD_RECORD_DEFINE(PurseData)

struct OtherData : ModuleData {
  int other = 0;
  DRUMFIELD_RECORD(OtherData, ModuleData, other)
};
DRUMFIELD_RECORD_DEFINE(OtherData)

class DocumentLimitsTest : public testing::DocumentsFixture {
 protected:
  // Loading resolves even when the profile is refused, because a blank one takes its place; the
  // failure shows in the log and the folder instead.
  void Load() { EXPECT_TRUE(LocalProfile::LoadLocalProfile().IsResolved()); }
  // coins comes first and is valid, so a test can see that the record around a bad member still
  // loaded. The argument is raw JSON members without surrounding braces.
  static std::string Profile(const std::string& purseMembers) {
    return R"({"modules": {"PurseData": {"$type": "PurseData, Drumfield", "coins": 9)" +
           (purseMembers.empty() ? "" : ", " + purseMembers) + "}}}";
  }
  static std::string ListOf(size_t count) {
    std::string list = "[";
    for (size_t i = 0; i < count; ++i) list += i ? ",7" : "7";
    return list + "]";
  }
};

// Each value is beyond what a save can hold: the member keeps its default,
// the log names the place, and the rest of the record still loads.
TEST_F(DocumentLimitsTest, ValuesBeyondTheLimitsFallBackToTheirDefaults) {
  std::string bigTable = "{";
  // The loop runs to the limit inclusive, which gives one entry more than a table may hold.
  for (size_t i = 0; i <= InputLimits::kMaxListLength; ++i) bigTable += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
  bigTable += "}";
  struct Case {
    const char* what;
    std::string members;
    const char* place;
  };
  const Case cases[] = {
      {"a balance of 1e308", R"("gold": 1e308)", "modules.PurseData.gold"},
      {"a balance of -1e300", R"("gold": -1e300)", "modules.PurseData.gold"},
      {"a balance just past 1e15", R"("gold": 1.000001e15)", "modules.PurseData.gold"},
      {"a language code of 3 MB (a larger file is refused whole)", R"("language": ")" + std::string(3 * 1024 * 1024, 'e') + "\"",
       "modules.PurseData.language"},
      {"a list past the length limit", "\"history\": " + ListOf(InputLimits::kMaxListLength + 1),
       "modules.PurseData.history"},
      {"a table past the length limit", "\"extras\": " + bigTable, "modules.PurseData.extras"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Lines from the previous case would otherwise satisfy Logged() for this one.
    log_.clear();
    WriteFile("profile.json", Profile(c.members));
    Load();
    EXPECT_TRUE(Logged("Profile loaded."));
    auto purse = LocalProfile::Data().GetDataFor<PurseData>();
    EXPECT_EQ(purse->coins, 9) << "the rest of the record loads";
    EXPECT_EQ(purse->gold, 5);
    EXPECT_EQ(purse->language, "en-US");
    EXPECT_EQ(purse->history, std::vector<int>{1});
    EXPECT_TRUE(purse->extras.empty());
    EXPECT_TRUE(Logged(std::string("profile.json: ") + c.place + ": ")) << c.place;
    EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"}) << "a repaired profile is not kept aside";
  }
}

// The limits themselves are allowed: -1e15 loads here, while 1.000001e15 falls back to the default
// above.
TEST_F(DocumentLimitsTest, ValuesAtTheLimitsLoad) {
  WriteFile("profile.json", Profile(R"("gold": -1e15, "history": )" + ListOf(InputLimits::kMaxListLength) +
                                    R"(, "language": ")" + std::string(InputLimits::kMaxTextLength, 'x') + "\""));
  Load();
  auto purse = LocalProfile::Data().GetDataFor<PurseData>();
  EXPECT_EQ(purse->gold, -1e15);
  EXPECT_EQ(purse->history.size(), InputLimits::kMaxListLength);
  EXPECT_EQ(purse->language.size(), InputLimits::kMaxTextLength);
}

TEST_F(DocumentLimitsTest, AnOversizedProfileIsRefusedAndKeptAside) {
  // A readable document, only too large: refused before it is parsed.
  const std::string huge = Profile(R"("language": ")" + std::string(InputLimits::kMaxDocumentBytes, 'e') + "\"");
  // The language text alone is kMaxDocumentBytes long, so the JSON around it carries the file over
  // the limit.
  WriteFile("profile.json", huge);
  Load();
  EXPECT_TRUE(Logged("Can't load local profile, creating a blank one..."));
  EXPECT_TRUE(Logged("is larger than"));
  EXPECT_TRUE(LocalProfile::Data().modules.empty());
  // The refused file is moved rather than copied: no profile.json is left in the folder, and the
  // new name holds the original bytes.
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json.unreadable-1700000000"});
  EXPECT_EQ(ReadFile("profile.json.unreadable-1700000000"), huge);
}

TEST_F(DocumentLimitsTest, AnOversizedConfigGivesTheDefaults) {
  WriteFile("config.json", R"({"version": "9.0", "padding": ")" +
                               std::string(InputLimits::kMaxDocumentBytes, 'u') + "\"}");
  EXPECT_TRUE(LocalConfig::LoadLocalConfig().IsResolved());
  EXPECT_TRUE(Logged("Can't load local Config, creating a blank one..."));
  EXPECT_TRUE(Logged("is larger than"));
  ASSERT_NE(LocalConfig::Data(), nullptr);
  // The 9.0 in the file is not used; the blank config carries the build version that the fixture
  // set.
  EXPECT_EQ(LocalConfig::Data()->version, "1.4.2");
}

TEST_F(DocumentLimitsTest, UnfinishedSavesAreRemovedAtTheNextStart) {
  WriteFile("profile.json", Profile(""));
  const std::vector<std::string> stale = {"profile.json.tmp-a1B2c3", "profile.json.tmp-XXXXXX"};
  const std::vector<std::string> kept = {
      "profile.json.tmp-abc",           // not mkstemp's six characters
      "profile.json.tmp-abcdefg",
      "config.json.tmp-a1B2c3",         // another document's
      "my-profile.json.tmp-a1B2c3",
      "profile.json.unreadable-1600000000",
  };
  for (const auto& name : stale) WriteFile(name, "{\"half");
  for (const auto& name : kept) WriteFile(name, "keep");
  std::filesystem::create_directory(folder_ / "profile.json.tmp-folder");  // not a file

  Load();
  // A leftover is a file with this document's name and exactly six characters after .tmp-, so two
  // of the eight extra entries go. The directory's ending has six characters too, and only its
  // being a directory keeps it.
  EXPECT_TRUE(Logged("Removed 2 unfinished profile save(s)"));
  EXPECT_EQ(LocalProfile::Data().GetDataFor<PurseData>()->coins, 9);
  std::vector<std::string> expected = kept;
  expected.push_back("profile.json");
  expected.push_back("profile.json.tmp-folder");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
}

TEST_F(DocumentLimitsTest, ARecordOfTheWrongClassIsKeptAsideBeforeItIsReplaced) {
  const std::string original =
      R"({"modules": {"PurseData": {"$type": "OtherData, Drumfield", "other": 77},
                      "OtherData": {"$type": "PurseData, Drumfield", "coins": 4}}})";
  WriteFile("profile.json", original);
  Load();
  // 3 is the default: neither the 77 of the wrong record nor the 4 stored under OtherData is
  // carried over.
  EXPECT_EQ(LocalProfile::Data().GetDataFor<PurseData>()->coins, 3) << "a fresh record";
  EXPECT_TRUE(Logged("Profile record \"PurseData\" was OtherData"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"profile.json", "profile.json.replaced-record-1700000000"}));
  EXPECT_EQ(ReadFile("profile.json.replaced-record-1700000000"), original);

  // One copy per load holds every record that was replaced.
  LocalProfile::Data().GetDataFor<OtherData>();
  EXPECT_EQ(Files().size(), 2u);
  LocalProfile::SaveProfile();
  EXPECT_EQ(ReadFile("profile.json.replaced-record-1700000000"), original);
}

TEST_F(DocumentLimitsTest, AReplacedRecordOfANewGameTouchesNoFile) {
  WriteFile("profile.json", R"({"modules": {"PurseData": {"$type": "OtherData, Drumfield", "other": 77}}})");
  Load();
  LocalProfile{}.Reset();  // a new game: the file is no longer what is in memory
  // Memory again holds a record of the wrong class, but it did not come from the file, so
  // replacing it makes no copy and profile.json stays alone.
  LocalProfile::Data().modules.Set("PurseData", std::make_shared<OtherData>());
  LocalProfile::Data().GetDataFor<PurseData>();
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"});
}

}  // namespace document_limits_test
}  // namespace drumfield
