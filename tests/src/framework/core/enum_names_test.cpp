/*
 * Pins the numbers and spellings of enumerators that are saved by number, and checks the lookup
 * from text back to a value. A row of the first test pairs the live number and name with the
 * expected ones, so a reordering and a renaming fail separately.
 */
#include "src/framework/core/enum_names.h"

#include <gtest/gtest.h>

#include "src/battle/buff_id.h"
#include "src/battle/unit_enums.h"
#include "src/battle/world_id.h"
#include "src/economy/statistics_type.h"
#include "src/tutorial/cutscene_id.h"

namespace drumfield {
namespace {

// These enumerations are saved by number: a name inserted in the middle of
// one of the lists would shift every saved value after it.
template <class E>
int Number(E value) {
  return static_cast<int>(value);
}

TEST(EnumNamesTest, NumbersSavedInProfilesStayPut) {
  struct Case {
    int number;
    int saved;
    std::string name;
    std::string savedName;
  };
  // The expected numbers belong to one enumeration only: HellWorld is 5 as a cutscene but 4 as a
  // world.
  const Case cases[] = {
      {Number(StatisticsType::Win), 7, EnumName(StatisticsType::Win), "Win"},
      {Number(StatisticsType::CellsConquered), 16, EnumName(StatisticsType::CellsConquered), "CellsConquered"},
      {Number(BuffId::Rage), 3, EnumName(BuffId::Rage), "Rage"},
      {Number(StatId::Reflection), 12, EnumName(StatId::Reflection), "Reflection"},
      {Number(UnitTag::Spell), 9, EnumName(UnitTag::Spell), "Spell"},
      {Number(CutsceneId::HellWorld), 5, EnumName(CutsceneId::HellWorld), "HellWorld"},
      {Number(WorldId::HellWorld), 4, EnumName(WorldId::HellWorld), "HellWorld"},
      {Number(WorldId::Shell), 9, EnumName(WorldId::Shell), "Shell"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.number, c.saved) << c.savedName;
    EXPECT_EQ(c.name, c.savedName);
  }
}

TEST(EnumNamesTest, NamesReadBackRegardlessOfCaseAndUnknownNamesAreRefused) {
  EXPECT_EQ(EnumFromName<StatisticsType>("SummonSpell"), StatisticsType::SummonSpell);
  EXPECT_EQ(EnumFromName<StatisticsType>("summonspell"), StatisticsType::SummonSpell);
  // A text that merely shares its beginning with SummonSpell gives an empty optional instead of
  // the nearest name.
  EXPECT_EQ(EnumFromName<StatisticsType>("Summoned"), std::nullopt);
  EXPECT_EQ(EnumEntries<BuffId>().size(), 4u);
}

}  // namespace
}  // namespace drumfield
