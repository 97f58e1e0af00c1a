/*
 * Exercises HashTable, a table that lists its keys by place and whose index operator adds a
 * default entry for a missing key, and the two DictionaryExtensions helpers, which work on
 * std::map and HashTable alike. Many expectations compare Keys(), since order is part of the
 * behaviour, while equality and hashing ignore it.
 */
#include "src/framework/core/hash_table.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

#include "src/framework/core/dictionary_extensions.h"

namespace drumfield {
namespace {

DRUMFIELD_ENUM_CLASS(Purse, int, Gold, Gem, Energy)

struct Bag {
  std::vector<int> items;
};

TEST(HashTable, ReadingMissingKeyAddsDefault) {
  HashTable<Purse, double> table;
  EXPECT_EQ(table[Purse::Gold], 0.0);
  EXPECT_TRUE(table.ContainsKey(Purse::Gold));
  EXPECT_EQ(table.Count(), 1u);
  // Gold is in the table but holds 0, so the count that leaves out entries equal to 0 does not see
  // it.
  EXPECT_EQ(table.CountWithout(0), 0u);
  EXPECT_TRUE(table.KeysWithout(0).empty());

  HashTable<std::string, std::shared_ptr<Bag>> bags;
  ASSERT_NE(bags["a"], nullptr) << "a record slot gets a fresh record";
  // This works only because indexing gives access to the stored pointer: the push goes into the
  // same Bag that the next lookup reads.
  bags["a"]->items.push_back(1);
  EXPECT_EQ(bags["a"]->items.size(), 1u);
}

TEST(HashTable, KeepsInsertionOrderAndReusesFreedPlace) {
  HashTable<std::string, int> table;
  table["c"] = 1;
  table["a"] = 2;
  table["b"] = 3;
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"c", "a", "b"}));
  table["a"] = 5;  // replacing keeps the place
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(table.Remove("a"));
  EXPECT_FALSE(table.Remove("a"));
  // d takes the place freed by a, between c and b, so the keys stop being in insertion order once
  // a removal is followed by an addition.
  table["d"] = 4;
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"c", "d", "b"}));
  EXPECT_EQ(table["d"], 4);
  EXPECT_EQ(table.Count(), 3u);
  table.Remove("b");
  table["e"] = 6;
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"c", "d", "e"}));
}

TEST(HashTable, KeysAreASnapshot) {
  HashTable<int, int> table{{1, 10}, {2, 20}};
  // Keys() returns a copy, so a loop over it may add and remove entries of the table meanwhile.
  auto keys = table.Keys();
  table[3] = 30;
  table.Remove(1);
  EXPECT_EQ(keys, (std::vector<int>{1, 2}));
}

TEST(HashTable, EqualityIgnoresOrder) {
  HashTable<Purse, double> a;
  a[Purse::Gold] = 100;
  a[Purse::Gem] = 5;
  HashTable<Purse, double> b;
  b[Purse::Gem] = 5;
  b[Purse::Gold] = 100;
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a, a);
  EXPECT_EQ((HashTable<Purse, double>()), (HashTable<Purse, double>()));
  EXPECT_EQ(a.ToString(), "Gold=>100, Gem=>5, ");
  EXPECT_EQ(b.ToString(), "Gem=>5, Gold=>100, ");

  b[Purse::Gem] = 6;
  EXPECT_NE(a, b);
  b[Purse::Gem] = 5;
  b[Purse::Energy] = 0;  // an extra key with a default value still counts
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.Equals(b));

  EXPECT_TRUE((TablesEqual<Purse, double>(nullptr, nullptr)));
  EXPECT_FALSE((TablesEqual<Purse, double>(&a, nullptr)));
}

// Equal tables can list their entries in different orders, and equal keys must hash alike, so the
// hash is a constant 0 and the set tells tables apart by equality alone.
TEST(HashTable, HashIsZeroSoEqualTablesMeetInASet) {
  HashTable<int, int> a{{1, 1}, {2, 2}};
  HashTable<int, int> b{{2, 2}, {1, 1}};
  EXPECT_EQ((std::hash<HashTable<int, int>>()(a)), 0u);
  std::unordered_set<HashTable<int, int>> set{a};
  EXPECT_TRUE(set.contains(b));
}

TEST(HashTable, ToStringTexts) {
  EXPECT_EQ((HashTable<int, int>().ToString()), "");
  HashTable<std::string, std::shared_ptr<std::string>> refs;
  refs.Set("none", nullptr);
  refs.Set("some", std::make_shared<std::string>("x"));
  // A null pointer prints as nothing after the arrow and a set one as the value it points to; the
  // last entry also keeps its separator.
  EXPECT_EQ(refs.ToString(), "none=>, some=>x, ");
  HashTable<int, double> numbers{{-3, 0.25}};
  EXPECT_EQ(numbers.ToString(), "-3=>0.25, ");
}

TEST(HashTable, CountWithoutAndKeysWithout) {
  HashTable<Purse, double> table{{Purse::Gold, 0}, {Purse::Gem, 3}, {Purse::Energy, 1}};
  EXPECT_EQ(table.CountWithout(0), 2u);
  EXPECT_EQ(table.KeysWithout(0), (std::vector<Purse>{Purse::Gem, Purse::Energy}));
}

TEST(HashTable, CopyIsIndependentAndAssignable) {
  HashTable<std::string, int> a{{"x", 1}};
  HashTable<std::string, int> b(a);
  b["x"] = 2;
  EXPECT_EQ(a["x"], 1);
  HashTable<std::string, int> c;
  c = b;
  c["y"] = 3;
  EXPECT_EQ(b.Count(), 1u);
  EXPECT_EQ(c.Keys(), (std::vector<std::string>{"x", "y"}));
}

TEST(DictionaryExtensions, BothLeaveTheKeyPresent) {
  std::map<std::string, std::shared_ptr<Bag>> map;
  auto& created = DictionaryExtensions::GetOrCreate(map, "bag");
  ASSERT_NE(created, nullptr);
  created->items.push_back(7);
  EXPECT_EQ(DictionaryExtensions::GetOrCreate(map, "bag")->items.size(), 1u);

  auto& absent = DictionaryExtensions::GetOrDefault(map, "other");
  EXPECT_EQ(absent, nullptr);
  EXPECT_TRUE(map.contains("other"));

  HashTable<Purse, int> table;
  // The returned reference points into the table, so adding 2 to the fresh default 0 is stored
  // there.
  DictionaryExtensions::GetOrDefault(table, Purse::Gem) += 2;
  EXPECT_EQ(table[Purse::Gem], 2);
  DictionaryExtensions::GetOrCreate(table, Purse::Gold);
  EXPECT_EQ(table.Keys(), (std::vector<Purse>{Purse::Gem, Purse::Gold}));
}

}  // namespace
}  // namespace drumfield
