/*
 * Pins the mapping between resource ids, their saved numbers and their names, in both directions.
 * Sample ids fix known values, then a walk over the whole table checks that it has no duplicates
 * and converts back to itself. Unknown input must come back as an empty optional, not as a nearby
 * id.
 */
#include "src/economy/resource_id.h"

#include <gtest/gtest.h>

#include <set>

namespace drumfield {
namespace {

// The numbers are part of the saved documents; a few anchors per category.
TEST(ResourceIdTest, SavedNumbersAndNames) {
  struct Case {
    ResourceId id;
    int32_t number;
    const char* name;
  };
  // Marker names differ from their C++ names: ChestsMarker is saved as __CHESTS__, with its number
  // one below the first chest at 5001.
  const Case cases[] = {
      {ResourceId::None, 0, "None"},
      {ResourceId::Gold, 1, "Gold"},
      {ResourceId::Time, 4, "Time"},
      {ResourceId::BattlePoints, 10, "BattlePoints"},
      {ResourceId::Key, 11, "Key"},
      {ResourceId::ChestsMarker, 5000, "__CHESTS__"},
      {ResourceId::SmallChest, 5001, "SmallChest"},
      {ResourceId::DailyChest, 5007, "DailyChest"},
      {ResourceId::UnitsMarker, 10000, "__UNITS__"},
      {ResourceId::OrcPeon, 10001, "OrcPeon"},
      {ResourceId::Archer, 10008, "Archer"},
      {ResourceId::HumanLeader, 10017, "HumanLeader"},
      {ResourceId::Bellial, 10029, "Bellial"},
      {ResourceId::Baykey, 10054, "Baykey"},
      {ResourceId::DecorsMarker, 12000, "__DECORS__"},
      {ResourceId::Tree2, 12004, "Tree2"},
      {ResourceId::SpellsMarker, 20000, "__SPELLS__"},
      {ResourceId::IcePeaks, 20001, "IcePeaks"},
      {ResourceId::TakeSouls, 20010, "TakeSouls"},
      {ResourceId::RarityMarker, 30000, "__RARITY__"},
      {ResourceId::Common, 30001, "Common"},
      {ResourceId::Legendary, 30003, "Legendary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResourceIdNumber(c.id), c.number);
    EXPECT_EQ(ResourceIdName(c.id), c.name);
    EXPECT_EQ(ParseResourceId(c.name), c.id);
    EXPECT_EQ(ResourceIdFromNumber(c.number), c.id);
  }
}

TEST(ResourceIdTest, EveryEntryRoundTripsAndIsUnique) {
  std::set<std::string_view> names;
  std::set<int32_t> numbers;
  for (const auto& entry : AllResourceIdEntries()) {
    // insert returns false in second when the value is already there, which exposes a duplicate.
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_TRUE(numbers.insert(ResourceIdNumber(entry.value)).second) << entry.name;
    EXPECT_EQ(ParseResourceId(entry.name), entry.value);
    EXPECT_EQ(ResourceIdFromNumber(ResourceIdNumber(entry.value)), entry.value);
  }
  // 12 basics, 5 markers, 7 chests, 54 units, 7 decorations, 10 spells, 3 rarities.
  EXPECT_EQ(AllResourceIdEntries().size(), 12u + 5 + 7 + 54 + 7 + 10 + 3);
}

TEST(ResourceIdTest, UnknownNamesAndNumbersAreRejected) {
  EXPECT_EQ(ParseResourceId("gold"), std::nullopt);  // names are case-sensitive
  EXPECT_EQ(ParseResourceId(""), std::nullopt);
  EXPECT_EQ(ParseResourceId("Gold "), std::nullopt);
  // 12 and 10055 lie one past Key and Baykey, where no id is defined.
  EXPECT_EQ(ResourceIdFromNumber(12), std::nullopt);
  EXPECT_EQ(ResourceIdFromNumber(10055), std::nullopt);
  EXPECT_EQ(ResourceIdFromNumber(-1), std::nullopt);
  // Cut down to 32 bits, this number would be 0 and pass for None, so the range has to be checked
  // before narrowing.
  EXPECT_EQ(ResourceIdFromNumber(int64_t{1} << 40), std::nullopt);
  // An id without an entry still gets a name, its number as text, so it can be printed.
  EXPECT_EQ(ResourceIdName(static_cast<ResourceId>(777)), "777");
}

// Tables of resources are saved with names as keys through the shared enum names.
TEST(ResourceIdTest, SharedEnumNamesKnowEveryId) {
  EXPECT_EQ(EnumName(ResourceId::UnitsMarker), "__UNITS__");
  EXPECT_EQ(EnumName(ResourceId::TakeSouls), "TakeSouls");
  EXPECT_EQ(EnumFromName<ResourceId>("Baykey"), ResourceId::Baykey);
  EXPECT_EQ(EnumFromName<ResourceId>("__RARITY__"), ResourceId::RarityMarker);
  EXPECT_EQ(EnumFromName<ResourceId>("Nothing"), std::nullopt);
}

}  // namespace
}  // namespace drumfield
