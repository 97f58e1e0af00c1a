/*
 * Exercises the JSON layer that turns records into text and back: member order, defaults, type
 * tags, unknown content, malformed input and byte-exact output. The record types at the top are
 * shared test data, and most of them list their members in a macro. Reading goes through
 * FromJsonText, which throws JsonError on a wrong shape and collects warnings for what it can
 * skip. JsonKeptContent carries what the reader did not know from a read to the ToJsonTextKeeping
 * that follows, so both calls must be given the same object.
 */
#include "src/framework/documents/json_serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "src/framework/documents/json_kept.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/sequence.h"

namespace drumfield {
namespace {

// The gap between 1 and 5 leaves numbers such as 3 that match no enumerator, which the tests use
// as unknown values.
enum class Coin { Gold = 0, Gem = 1, Energy = 5 };
DRUMFIELD_ENUM(Coin, Gold, Gem, Energy)

// Stands in for the empty polymorphic base of module records.
struct BaseSlot {
  // Having a virtual member makes the slot polymorphic, which the dynamic_cast checks below need.
  virtual ~BaseSlot() = default;
};

struct Reward {
  Coin id = Coin::Gold;
  double count = 0;
  friend bool operator==(const Reward&, const Reward&) = default;
  // void means no base record. Reward is a record yet fits no BaseSlot or WalletData slot, which
  // the tag tests rely on.
  DRUMFIELD_RECORD(Reward, void, id, count)
};
DRUMFIELD_RECORD_DEFINE(Reward)

struct WalletData : BaseSlot {
  HashTable<Coin, double> balances;
  // The non-empty default tells replacing from merging: reading [9] must give one entry, not four.
  std::vector<int> history{1, 2, 3};
  std::vector<Reward> rewards;
  engine::Int2 cell{3, -1};
  engine::Rgba tint{1, 0.5f, 0.25f, 1};
  std::string name = "wallet";
  bool premium = false;
  Coin favourite = Coin::Gem;
  std::optional<int> limit;
  Reward last;
  DRUMFIELD_RECORD(WalletData, BaseSlot, balances, history, rewards, cell, tint, name, premium, favourite, limit,
                   last)
};
DRUMFIELD_RECORD_DEFINE(WalletData)

struct BigWalletData : WalletData {
  int pockets = 2;
  DRUMFIELD_RECORD(BigWalletData, WalletData, pockets)
};
DRUMFIELD_RECORD_DEFINE(BigWalletData)

struct OtherData : BaseSlot {
  float volume = 1;
  DRUMFIELD_RECORD(OtherData, BaseSlot, volume)
};
DRUMFIELD_RECORD_DEFINE(OtherData)

struct Document {
  // Three kinds of slot: a table and a single pointer of the base class, and main, whose declared
  // class is itself a full record and so needs no tag for a plain WalletData.
  HashTable<std::string, std::shared_ptr<BaseSlot>> modules;
  std::shared_ptr<WalletData> main;
  std::shared_ptr<BaseSlot> any;
  DRUMFIELD_RECORD(Document, void, modules, main, any)
};
DRUMFIELD_RECORD_DEFINE(Document)

class Totals {
 public:
  int count = 2;
  int Total() const { return count * 10; }
  DRUMFIELD_RECORD_BY_HAND(Totals, void)
  template <class Self, class V>
  static void JsonFields(Self& self, V& visit) {
    // The same function serves reading and writing, with visit deciding the direction, so count is
    // passed as a member of self that can be assigned. Total is computed and goes through
    // WriteOnly, which a read passes over.
    visit("count", self.count);
    visit.WriteOnly("Total", self.Total());
  }
};
DRUMFIELD_RECORD_DEFINE(Totals)

template <class T>
T Read(const std::string& text, std::vector<std::string>* warnings = nullptr) {
  return FromJsonText<T>(text, ComposeSerializerSettings(), warnings);
}

TEST(JsonRecords, WritesMembersInDeclarationOrderIndented) {
  WalletData wallet;
  wallet.balances[Coin::Gold] = 100;
  wallet.balances[Coin::Energy] = 2.5;
  std::string text = ToJsonText(wallet);
  // Json keeps the members in the order of the text, which is what makes the list of names below a
  // check of the writer's order.
  Json json = Json::parse(text);
  std::vector<std::string> names;
  for (auto& [key, value] : json.items()) names.push_back(key);
  EXPECT_EQ(names, (std::vector<std::string>{"balances", "history", "rewards", "cell", "tint", "name", "premium",
                                             "favourite", "limit", "last"}));
  // Enumerators are written by name where they are table keys and by number where they are values,
  // as favourite shows below.
  EXPECT_EQ(json["balances"].dump(), R"({"Gold":100.0,"Energy":2.5})");
  EXPECT_EQ(json["cell"].dump(), R"({"x":3,"y":-1})");
  EXPECT_EQ(json["tint"].dump(), R"({"r":1.0,"g":0.5,"b":0.25,"a":1.0})");
  EXPECT_EQ(json["favourite"], 1) << "enum values are numbers";
  EXPECT_TRUE(json["limit"].is_null());
  // Position 1 is right after the opening brace, so balances is the first member and the indent is
  // two spaces.
  EXPECT_EQ(text.find("\n  \"balances\": {\n    \"Gold\": 100.0"), 1u) << text;
  EXPECT_EQ(text.find("$type"), std::string::npos) << "no tag where classes match";
}

TEST(JsonRecords, RoundTripThroughTextKeepsEverything) {
  WalletData wallet;
  wallet.balances[Coin::Gem] = 7;
  wallet.rewards = {{Coin::Energy, 3}, {Coin::Gold, 1e12}};
  wallet.cell = {-40000, 12};
  wallet.tint = {0.1f, 0.2f, 0.3f, 0.4f};
  wallet.name = "Кошелёк";
  wallet.premium = true;
  wallet.favourite = Coin::Energy;
  wallet.limit = 9;
  wallet.last = {Coin::Gem, 0.5};
  WalletData copy = Read<WalletData>(ToJsonText(wallet));
  EXPECT_EQ(copy.balances, wallet.balances);
  EXPECT_EQ(copy.history, wallet.history);
  EXPECT_EQ(copy.rewards, wallet.rewards);
  EXPECT_EQ(copy.cell, wallet.cell);
  EXPECT_EQ(copy.tint, wallet.tint);
  EXPECT_EQ(copy.name, wallet.name);
  EXPECT_TRUE(copy.premium);
  EXPECT_EQ(copy.favourite, Coin::Energy);
  EXPECT_EQ(copy.limit, 9);
  EXPECT_EQ(copy.last, wallet.last);
  EXPECT_EQ(ToJsonText(copy), ToJsonText(wallet));
}

TEST(JsonRecords, MissingMembersKeepDefaultsAndPresentListsReplace) {
  WalletData wallet = Read<WalletData>(R"({"history": [9], "unknown": {"deep": [1, 2]}, "name": "x"})");
  EXPECT_EQ(wallet.history, std::vector<int>{9}) << "the constructor's list is replaced, not merged";
  EXPECT_EQ(wallet.cell, (engine::Int2{3, -1}));
  EXPECT_EQ(wallet.favourite, Coin::Gem);
  EXPECT_EQ(wallet.name, "x");

  // cell and tint are read by converters that build the whole value, so an absent x becomes 0, not
  // the default 3. last is a record, so its absent id keeps the default Gold.
  WalletData partial = Read<WalletData>(R"({"cell": {"y": 4}, "tint": {}, "last": {"count": 2}})");
  EXPECT_EQ(partial.cell, (engine::Int2{0, 4})) << "missing converter members read as 0";
  EXPECT_EQ(partial.tint, (engine::Rgba{0, 0, 0, 0}));
  EXPECT_EQ(partial.last, (Reward{Coin::Gold, 2}));
}

// A number is judged by its value, not its spelling: 5.0 and 1e3 are whole and fit an integer,
// while 1.5 for a cell fails the read in WrongTypesFailTheRead.
TEST(JsonRecords, ReadsWholeNumbersWrittenWithFractions) {
  WalletData wallet = Read<WalletData>(R"({"favourite": 5.0, "cell": {"x": 2.0, "y": -7}, "limit": 1e3})");
  EXPECT_EQ(wallet.favourite, Coin::Energy);
  EXPECT_EQ(wallet.cell, (engine::Int2{2, -7}));
  EXPECT_EQ(wallet.limit, 1000);
}

TEST(JsonRecords, TagsOnlyWhereTheClassDiffersFromTheSlot) {
  Document doc;
  doc.modules.Set("WalletData", std::make_shared<WalletData>());
  doc.modules.Set("BigWalletData", std::make_shared<BigWalletData>());
  doc.modules.Set("Bare", std::make_shared<BaseSlot>());
  doc.main = std::make_shared<BigWalletData>();
  Json json = ToJson(doc);
  // The tag has to be written first, because the reader takes it only from the first member.
  EXPECT_EQ(json["modules"]["WalletData"].begin().key(), "$type");
  EXPECT_EQ(json["modules"]["WalletData"]["$type"], "WalletData, Drumfield");
  EXPECT_EQ(json["modules"]["BigWalletData"]["$type"], "BigWalletData, Drumfield");
  EXPECT_EQ(json["modules"]["BigWalletData"]["pockets"], 2);
  EXPECT_EQ(json["modules"]["Bare"], Json::object());
  EXPECT_EQ(json["main"]["$type"], "BigWalletData, Drumfield");
  EXPECT_TRUE(json["any"].is_null());
  EXPECT_FALSE(json.contains("$type")) << "never on the root";

  // A bare base record names no class, so it is not read back (it is kept
  // as it is when the reader keeps what it does not know).
  JsonKeptContent kept;
  Document back = FromJsonText<Document>(ToJsonText(doc), ComposeSerializerSettings(), nullptr, &kept);
  EXPECT_NE(dynamic_cast<WalletData*>(back.modules["WalletData"].get()), nullptr);
  auto* big = dynamic_cast<BigWalletData*>(back.modules["BigWalletData"].get());
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->pockets, 2);
  EXPECT_FALSE(back.modules.ContainsKey("Bare"));
  EXPECT_NE(dynamic_cast<BigWalletData*>(back.main.get()), nullptr);
  // Writing with kept restores the Bare entry that the read left out, so the text matches the
  // first one again.
  EXPECT_EQ(ToJsonTextKeeping(back, kept, nullptr), ToJsonText(doc));
}

TEST(JsonRecords, TypeTagResolution) {
  // The class is found by the name before the comma, whatever follows it.
  auto doc = Read<Document>(R"({"modules": {"a": {"$type": "Some.Space.OtherData, Whatever", "volume": 0.5}}})");
  auto* other = dynamic_cast<OtherData*>(doc.modules["a"].get());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->volume, 0.5f);

  // A tag after the first member names no class: the record is not read.
  doc = Read<Document>(R"({"modules": {"a": {"volume": 0.5, "$type": "OtherData, Drumfield"}}})");
  EXPECT_FALSE(doc.modules.ContainsKey("a"));

  // A class this build does not know, or one the slot cannot hold, loses only
  // its own record.
  struct Case {
    const char* text;
    const char* warning;
  };
  // The b record shows that the loss stays local. The first case names a class that does not exist
  // here; the other two name existing records that main cannot hold, and these get the same
  // warning.
  const Case unknown[] = {
      {R"({"modules": {"a": {"$type": "NoSuchData, Drumfield"}, "b": {"$type": "OtherData, Drumfield"}}})",
       "modules.a: a record of the unknown type \"NoSuchData, Drumfield\", ignored"},
      {R"({"main": {"$type": "OtherData, Drumfield"}, "modules": {"b": {"$type": "OtherData, Drumfield"}}})",
       "main: a record of the unknown type \"OtherData, Drumfield\""},  // not derived from the slot's class
      {R"({"main": {"$type": "Reward, Drumfield"}, "modules": {"b": {"$type": "OtherData, Drumfield"}}})",
       "main: a record of the unknown type"},
  };
  for (const Case& c : unknown) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> warnings;
    Document read = Read<Document>(c.text, &warnings);
    EXPECT_FALSE(read.modules.ContainsKey("a"));
    EXPECT_EQ(read.main, nullptr);
    EXPECT_NE(dynamic_cast<OtherData*>(read.modules["b"].get()), nullptr) << "the record beside it is read";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].find(c.warning), 0u) << warnings[0];
  }
  // An unknown name costs one record, but a tag that is not a text fails the whole read.
  EXPECT_THROW(Read<Document>(R"({"modules": {"a": {"$type": 5}}})"), JsonError) << "a tag is a text";
}

// What a newer build writes and this one does not know survives reading and
// writing again, in its place (json_kept.h).
TEST(JsonRecords, UnknownContentIsKeptAndWrittenBackInItsPlace) {
  const std::string text = R"({
    "modules": {
      "w": {"$type": "WalletData, Drumfield", "balances": {"Gold": 5, "Ruby": 7}, "favourite": 9,
            "rewards": [{"id": 0, "count": 1, "shiny": true}, {"id": 42, "count": 2}],
            "pets": ["cat"]},
      "n": {"$type": "NewerData, Drumfield", "x": [1, {"y": 2}]},
      "u": {"untagged": true}
    },
    "main": {"$type": "BigWalletData, Drumfield", "pockets": 3, "zipper": "gold"},
    "version2": {"a": 1}})";
  std::vector<std::string> warnings;
  JsonKeptContent kept;
  Document doc = FromJsonText<Document>(text, ComposeSerializerSettings(), &warnings, &kept);
  auto* wallet = dynamic_cast<WalletData*>(doc.modules["w"].get());
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->balances, (HashTable<Coin, double>{{Coin::Gold, 5}}));
  EXPECT_EQ(wallet->favourite, Coin::Gem) << "an unknown value leaves the default in its slot";
  ASSERT_EQ(wallet->rewards.size(), 2u) << "an unknown value in a list keeps its place";
  // Paths come sorted rather than in text order: main precedes modules although it stands later in
  // the text. List entries are addressed by index.
  EXPECT_EQ(kept.Describe(), (std::vector<std::string>{
                                 "main.zipper = \"gold\"",
                                 "modules.n = {\"$type\":\"NewerData, Drumfield\",\"x\":[1,{\"y\":2}]}",
                                 "modules.u = {\"untagged\":true}",
                                 "modules.w.balances.Ruby = 7",
                                 "modules.w.favourite = 9",
                                 "modules.w.pets = [\"cat\"]",
                                 "modules.w.rewards[0].shiny = true",
                                 "modules.w.rewards[1].id = 42",
                                 "version2 = {\"a\":1}",
                             }));

  std::vector<std::string> lost;
  const std::string saved = ToJsonTextKeeping(doc, kept, &lost);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(lost.empty()) << lost.front();
  const Json written = Json::parse(saved), read = Json::parse(text);
  for (const char* place : {"/modules/w/balances/Ruby", "/modules/w/favourite", "/modules/w/rewards/0/shiny",
                            "/modules/w/rewards/1/id", "/modules/w/pets", "/modules/n", "/modules/u", "/main/zipper",
                            "/main/pockets", "/version2"}) {
    // Places are JSON pointers, so the value is compared at the same path in both documents, list
    // index included. /main/pockets is a known member and shows that kept content does not disturb
    // its neighbours.
    const Json::json_pointer at(place);
    EXPECT_EQ(written.at(at), read.at(at)) << place;
  }

  // Read again, the same is kept, and written the same.
  JsonKeptContent again;
  Document reread = FromJsonText<Document>(saved, ComposeSerializerSettings(), nullptr, &again);
  EXPECT_EQ(again.Describe(), kept.Describe());
  EXPECT_EQ(ToJsonTextKeeping(reread, again, nullptr), saved);
}

// Where the game has changed what held a kept part, the part has no place:
// it is reported lost rather than put somewhere else.
TEST(JsonRecords, KeptContentWithoutItsPlaceIsReportedLost) {
  const std::string text = R"({"modules": {"w": {"$type": "WalletData, Drumfield", "favourite": 9,
      "rewards": [{"id": 0, "count": 1, "shiny": true}], "history": [1, 77], "extra": 1}}})";
  struct Case {
    const char* what;
    std::function<void(WalletData&)> change;
    std::vector<std::string> lost;
  };
  // A kept value goes back only if the game left its place alone. Choosing Energy for favourite
  // outranks the kept 9. Adding a reward changes the list's length from 1 to 2, and then shiny is
  // given up even though entry 0 did not move.
  const Case cases[] = {
      {"nothing changed", [](WalletData&) {}, {}},
      {"the game chose a value", [](WalletData& w) { w.favourite = Coin::Energy; }, {"modules.w.favourite = 9"}},
      {"a list entry added", [](WalletData& w) { w.rewards.push_back({}); }, {"modules.w.rewards[0].shiny = true"}},
      {"the list emptied", [](WalletData& w) { w.rewards.clear(); }, {"modules.w.rewards[0].shiny = true"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JsonKeptContent kept;
    Document doc = FromJsonText<Document>(text, ComposeSerializerSettings(), nullptr, &kept);
    c.change(*dynamic_cast<WalletData*>(doc.modules["w"].get()));
    std::vector<std::string> lost;
    const Json saved = Json::parse(ToJsonTextKeeping(doc, kept, &lost));
    EXPECT_EQ(lost, c.lost);
    EXPECT_EQ(saved["modules"]["w"]["extra"], 1) << "what still has its place goes back";
  }
  // A whole record gone takes its kept members with it.
  JsonKeptContent kept;
  Document doc = FromJsonText<Document>(text, ComposeSerializerSettings(), nullptr, &kept);
  doc.modules.Remove("w");
  std::vector<std::string> lost;
  ToJsonTextKeeping(doc, kept, &lost);
  // The three are favourite, rewards[0].shiny and extra, reported one by one rather than as a
  // single record.
  EXPECT_EQ(lost.size(), 3u);
}

TEST(JsonRecords, AMemberNamedTwiceKeepsItsLastValueAndIsReported) {
  std::vector<std::string> warnings;
  WalletData wallet = Read<WalletData>(R"({"name": "first", "history": [1], "name": "second",
                                            "last": {"count": 1, "count": 2}})",
                                       &warnings);
  EXPECT_EQ(wallet.name, "second");
  EXPECT_EQ(wallet.last.count, 2);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "the member \"name\" is named twice in one object; the last value is kept",
                          "the member \"count\" is named twice in one object; the last value is kept"}));
}

TEST(JsonRecords, WrongTypesFailTheRead) {
  // One of these is enough to fail the whole read, unlike an unknown member or enum value. Besides
  // wrong kinds there are range failures: 3000000000 is above the int maximum 2147483647, and
  // 1e300 does not fit the float r. Other texts are wrong at the root, empty or cut short.
  for (const char* text : {
           R"({"history": {}})",
           R"({"history": [1, "two"]})",
           R"({"balances": []})",
           R"({"balances": {"Gold": "lots"}})",
           R"({"cell": null})",
           R"({"tint": null})",
           R"({"cell": [1, 2]})",
           R"({"cell": {"x": 1.5}})",
           R"({"cell": {"x": 3000000000}})",
           R"({"cell": {"x": -1e300}})",
           R"({"name": 5})",
           R"({"premium": 1})",
           R"({"last": 7})",
           R"({"rewards": [null]})",
           R"({"limit": 99999999999999999999999})",
           R"([])",
           R"("text")",
           R"(null)",
           R"()",
           R"(   )",
           R"({"name": "unterminated)",
           R"({"history": [1, 2)",
           R"({"tint": {"r": 1e400}})",
           R"({"tint": {"r": NaN}})",
           R"({"tint": {"r": 1e300}})",
       }) {
    EXPECT_THROW(Read<WalletData>(text), JsonError) << text;
  }
}

TEST(JsonRecords, UnknownEnumerationsAndNullNumbersAreSkippedWithAWarning) {
  std::vector<std::string> warnings;
  auto wallet = Read<WalletData>(
      R"({"balances": {"Gold": 1, "Diamonds": 2, "gem": 3}, "favourite": 3, "rewards": [{"id": "Energy", "count": null}]})",
      &warnings);
  // The key gem is accepted as Gem because names are matched without regard to case; Diamonds
  // drops only its own entry.
  EXPECT_EQ(wallet.balances.Keys(), (std::vector<Coin>{Coin::Gold, Coin::Gem}));
  EXPECT_EQ(wallet.favourite, Coin::Gem) << "an unknown value keeps the default";
  ASSERT_EQ(wallet.rewards.size(), 1u);
  EXPECT_EQ(wallet.rewards[0].id, Coin::Energy);
  EXPECT_EQ(wallet.rewards[0].count, 0);
  // Warnings follow the order in which WalletData declares its members, so rewards comes before
  // favourite although the text has them the other way round.
  EXPECT_EQ(warnings, (std::vector<std::string>{"balances: unknown key \"Diamonds\" dropped",
                                                "rewards[0].count: null number ignored",
                                                "favourite: unknown value 3 ignored"}));
}

TEST(JsonRecords, NaNWrittenAsNullReadsBackAsDefault) {
  WalletData wallet;
  wallet.balances[Coin::Gold] = std::nan("");
  wallet.tint.r = INFINITY;
  WalletData back = Read<WalletData>(ToJsonText(wallet));
  // JSON has no NaN or infinity, so both were written as null. For the tint a null reads as 0, not
  // as the record's default 1.
  EXPECT_EQ(back.balances[Coin::Gold], 0);
  EXPECT_EQ(back.tint.r, 0);
}

TEST(JsonRecords, DeepNestingIsRefusedWithoutCrashing) {
  // Depth has to be bounded, since a reader that recurses once per level would run out of stack on
  // input like this.
  std::string deep(10000, '[');
  EXPECT_THROW(Read<WalletData>(deep + std::string(10000, ']')), JsonError);
  std::string objects;
  for (int i = 0; i < 10000; ++i) objects += R"({"a":)";
  objects += "1" + std::string(10000, '}');
  EXPECT_THROW(Read<WalletData>(objects), JsonError);
  EXPECT_THROW(Read<WalletData>(R"({"unknown": )" + deep), JsonError);
}

TEST(JsonRecords, InvalidUtf8IsAReadErrorAndNeverBreaksWriting) {
  EXPECT_THROW(Read<WalletData>("{\"name\": \"\xff\xfe\"}"), JsonError);
  WalletData wallet;
  // The byte C3 opens a two-byte UTF-8 sequence, and the space after it cannot complete one. The
  // writer must still produce valid text, which is shown by reading it back.
  wallet.name = "bad \xc3 text";
  std::string text;
  EXPECT_NO_THROW(text = ToJsonText(wallet));
  EXPECT_NO_THROW(Read<WalletData>(text));
}

TEST(JsonRecords, WriteOnlyMembersAreWrittenButNotRead) {
  Totals totals;
  totals.count = 4;
  Json json = ToJson(totals);
  EXPECT_EQ(json["Total"], 40);
  // Total in the text is passed over: the result is 3 * 10 = 30, not 1000.
  Totals back = Read<Totals>(R"({"count": 3, "Total": 1000})");
  EXPECT_EQ(back.count, 3);
  EXPECT_EQ(back.Total(), 30);
}

TEST(JsonRecords, SequenceSavesItsHiddenCounter) {
  Sequence sequence;
  EXPECT_EQ(sequence.Next(), 1);
  EXPECT_EQ(sequence.Next(), 2);
  EXPECT_EQ(ToJson(sequence).dump(), R"({"last":2})");
  // last is the number handed out most recently, so after 41 comes 42 and numbering continues
  // across a save.
  Sequence back = Read<Sequence>(R"({"last": 41})");
  EXPECT_EQ(back.Next(), 42);
}

// Everything a save can hold, in every shape the writer has a branch for.
Document EveryShape() {
  Document doc;
  auto wallet = std::make_shared<BigWalletData>();
  wallet->balances[Coin::Gold] = 100;
  wallet->balances[Coin::Energy] = 2.5;
  // The numbers here sit at awkward sizes: -1e20 is beyond 64-bit integers, 2147483647 is the
  // largest 32-bit int, and 1e-7f below is a very small float.
  wallet->balances[Coin::Gem] = -1e20;
  wallet->history = {0, -7, 2147483647};
  wallet->rewards = {{Coin::Energy, 3}, {Coin::Gold, 1e12}, {Coin::Gem, 0.1}};
  wallet->cell = {-40000, 12};
  wallet->tint = {0.1f, 0.2f, 0.3f, 1e-7f};
  // One text holds what the writer has to treat specially: quotes, a backslash, a tab, a newline,
  // a control character, non-ASCII letters and an incomplete UTF-8 byte.
  wallet->name = "Кошелёк \"quoted\" \\ tab\t line\n \x01 bad \xc3 end";
  wallet->premium = true;
  wallet->limit = -3;
  doc.modules.Set("wallet", wallet);
  doc.modules.Set("other", std::make_shared<OtherData>());
  doc.modules.Set("plain", std::make_shared<BaseSlot>());
  doc.modules.Set("key with \"quotes\" and ключ", nullptr);
  // The class matches the slot, so this covers the untagged branch, and its NaN, infinity and
  // empty list add the null and [] outputs.
  doc.main = std::make_shared<WalletData>();
  doc.main->balances[Coin::Gold] = std::nan("");
  doc.main->tint.r = INFINITY;
  doc.main->history.clear();
  return doc;
}

TEST(JsonRecords, TextIsWrittenByteForByteAsTheDocumentWouldBeDumped) {
  const Document doc = EveryShape();
  for (int indent : {2, 0, 4, -1}) {
    JsonSettings settings = ComposeSerializerSettings();
    settings.indent = indent;
    // Two routes lead to text: ToJsonText in one call, and ToJson building a document that
    // DumpJson prints. They must agree to the byte, or a save would depend on the route taken.
    EXPECT_EQ(ToJsonText(doc, settings), DumpJson(ToJson(doc, settings), settings)) << "indent " << indent;
  }
  EXPECT_EQ(ToJsonText(Document{}), DumpJson(ToJson(Document{})));
  EXPECT_EQ(ToJsonText(std::vector<Reward>{}), "[]");
  EXPECT_EQ(ToJsonText(Totals{}), DumpJson(ToJson(Totals{})));
  Sequence sequence;
  sequence.Next();
  EXPECT_EQ(ToJsonText(sequence), DumpJson(ToJson(sequence)));
}

// A save written by an earlier build: reading it and saving it again must
// not change a byte, or every player's file would churn on the next save.
TEST(JsonRecords, ASavedDocumentIsWrittenBackUnchanged) {
  // The text is already in the writer's own form: two-space indent, whole doubles as 100.0, enum
  // values as numbers, control characters escaped. A member added to one of these records changes
  // the output and so fails this test.
  const std::string saved = R"({
  "modules": {
    "wallet": {
      "$type": "BigWalletData, Drumfield",
      "balances": {
        "Gold": 100.0,
        "Energy": 2.5,
        "Gem": -1.5e-05
      },
      "history": [
        0,
        -7,
        2147483647
      ],
      "rewards": [
        {
          "id": 5,
          "count": 3.0
        },
        {
          "id": 0,
          "count": 1000000000000.0
        },
        {
          "id": 1,
          "count": 0.1
        }
      ],
      "cell": {
        "x": -40000,
        "y": 12
      },
      "tint": {
        "r": 0.75,
        "g": 0.125,
        "b": 0.5,
        "a": 0.0625
      },
      "name": "Кошелёк \"quoted\" \\ tab\t line\n \u0001 end",
      "premium": true,
      "favourite": 1,
      "limit": -3,
      "last": {
        "id": 0,
        "count": 0.0
      },
      "pockets": 2
    },
    "other": {
      "$type": "OtherData, Drumfield",
      "volume": 1.0
    },
    "key with \"quotes\" and ключ": null
  },
  "main": {
    "balances": {},
    "history": [],
    "rewards": [],
    "cell": {
      "x": 3,
      "y": -1
    },
    "tint": {
      "r": 1.0,
      "g": 0.5,
      "b": 0.25,
      "a": 1.0
    },
    "name": "wallet",
    "premium": false,
    "favourite": 1,
    "limit": null,
    "last": {
      "id": 0,
      "count": 0.0
    }
  },
  "any": null
})";
  EXPECT_EQ(ToJsonText(Read<Document>(saved)), saved);
}

// The game's own text is read by a quicker path than anything else; both
// must give the same document, down to whether a number is whole or signed.
TEST(JsonRecords, EveryTextReadsAsTheLibraryReadsIt) {
  // dump() prints a signed and an unsigned 1 alike, so shape walks the document and notes the kind
  // of every value.
  auto shape = [](const Json& json) {
    std::string kinds;
    std::function<void(const Json&)> walk = [&](const Json& value) {
      kinds += value.type_name();
      // is_number_integer() is also true for unsigned numbers, so the unsigned test has to come
      // first.
      kinds += value.is_number_unsigned() ? "u" : value.is_number_integer() ? "i" : "";
      if (value.is_structured())
        for (const auto& item : value) walk(item);
    };
    walk(json);
    return kinds;
  };
  std::string large = "{";
  // Forty members share thirty names: i % 30 makes k0 to k9 come twice, so k0 ends as 30, and the
  // next line names k3 a third time with a text.
  for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i % 30) + "\": " + std::to_string(i) + ", ";
  large += "\"k3\": \"last\"}";
  // Several texts probe number edges: 18446744073709551615 is the largest unsigned 64-bit value,
  // one more no longer fits, and neither does one below the signed minimum. 1e-400 is read, while
  // 1e400 is refused in the list further down.
  for (const std::string& text : std::vector<std::string>{
           large,
           std::string(R"({"a": 1, "b": -1, "c": -0, "d": 0.5, "e": 1e5, "f": -2.5E-3, "g": 18446744073709551615})"),
           R"({"big": 18446744073709551616, "low": -9223372036854775809, "tiny": 1e-400})",
           R"(  [ [], {}, [ {} ], true, false, null, "" ] )",
           R"({"escaped": "a\"b\\c\nd\u00e9\ud83d\ude00", "plain": "text"})",
           R"({"ключ": "значение", "a": {"a": {"a": [1, 2, {"b": null}]}}})",
           "\xEF\xBB\xBF{\"after a byte order mark\": 1}",
           R"({"same": 1, "other": 2, "same": {"x": 3}})",
           R"(7)",
           R"("just a text")",
       }) {
    std::vector<std::string> ours;
    Json read = ParseJson(text, ComposeSerializerSettings(), &ours);
    Json expected = Json::parse(text);
    EXPECT_EQ(read.dump(), expected.dump()) << text;
    EXPECT_EQ(shape(read), shape(expected)) << text;
  }
  // The quicker path must be as strict as the JSON grammar, so these cover a leading zero, bare
  // points, a plus sign, a trailing comma, trailing text and a raw tab inside a string.
  for (const char* text : {R"({"a": 01})", R"({"a": 1.})", R"({"a": .5})", R"({"a": +1})", R"({"a": 1e})",
                           R"({"a": 1e400})", R"({"a": tru})", R"({"a": 1,})", R"([1 2])", R"({"a" 1})",
                           R"({"a": 1} x)", R"({"a": "x)", "{\"a\": \"tab\there\"}", R"({"a": "\x"})"}) {
    EXPECT_THROW(ParseJson(text), JsonError) << text;
  }
}

TEST(JsonUtils, CloneIsEqualButSeparate) {
  WalletData wallet;
  wallet.balances[Coin::Gold] = 5;
  wallet.cell = {1, 2};
  wallet.tint = {0, 1, 0, 1};
  WalletData copy = Utils::Clone(wallet);
  EXPECT_EQ(copy.balances, wallet.balances);
  EXPECT_EQ(copy.cell, wallet.cell);
  EXPECT_EQ(copy.tint, wallet.tint);
  copy.balances[Coin::Gem] = 1;
  copy.balances[Coin::Gold] = 6;
  EXPECT_EQ(wallet.balances.Count(), 1u);
  EXPECT_EQ(wallet.balances[Coin::Gold], 5);

  Document doc;
  auto shared = std::make_shared<OtherData>();
  doc.modules.Set("a", shared);
  Document docCopy = Utils::Clone(doc);
  ASSERT_NE(dynamic_cast<OtherData*>(docCopy.modules["a"].get()), nullptr);
  // The pointer is not shared: the copy holds a new OtherData, created with its own class although
  // the slot is declared as BaseSlot.
  EXPECT_NE(docCopy.modules["a"].get(), shared.get());
}

}  // namespace
}  // namespace drumfield
