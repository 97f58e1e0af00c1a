/*
 * Builds the two ordered tables of tutorial steps, one for the lobby and one for the battle. A
 * step pairs a condition that reads live game state with a function that makes its hint, so
 * nothing here keeps track of progress: winning, opening a popup or setting a flag makes one
 * condition fail and another hold. The small Tut helpers answer single questions about the screen,
 * statistics or battle. Focus, Info and LessonStep turn those answers into steps, and
 * UnlessSkipped wraps each condition with the skip flag of its set. The same skip and first-win
 * tests decide which lessons a battle has to wait for.
 */
#include "src/tutorial/tutorial_step.h"

#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/world.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/level_map.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/cards/units_data.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/log.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/attention.h"
#include "src/tutorial/battle_lessons.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/tutorial_hooks.h"
#include "src/tutorial/tutorial_skip.h"
#include "src/tutorial/focus_shadow.h"
#include "src/ui/popup_manager.h"

namespace drumfield {

// Without a director there is no shadow to take down, so the call does nothing.
void TutorialStep::Finish() const {
  if (auto* director = HintDirector::Instance()) director->HideFocusShadow();
}

namespace {

using Hint = FocusHintPosition;
using Stat = StatisticsType;

// These are compared with the name of the open popup's panel. If one stops matching, the steps
// that use it simply never hold, with no error.
constexpr const char* kBattlePopupName = "BattlePopup";
constexpr const char* kHeroPopupName = "HeroPopup";

// Screen state.
bool TutNoPopup() {
  // A missing popup manager counts as a clear screen here, while TutPopupIs answers false for it.
  auto* popups = PopupManager::Instance();
  return !popups || !popups->CurrentPopup();
}
bool TutPopupIs(const char* name) {
  auto* popups = PopupManager::Instance();
  engine::Panel* popup = popups ? popups->CurrentPopup() : nullptr;
  return popup && popup->name() == name;
}
bool TutSection(MenuSection section) { return BottomButton::CurrentSection() == section; }
double TutStat(Stat type) { return Statistics::Get(type); }
int TutAttention(const std::string& path) { return Attention::CheckAttention(path).totalCount; }
int TutCardAttention(ResourceId card) { return TutAttention(Lobby::AttentionPathForUnit(card)); }
// With no current world the count is 0, which the steps read as "nothing won yet".
int TutConquered() {
  auto current = WorldMap::Data().Current();
  return current ? current->GetConqueredCount() : 0;
}
// With one battle started, no win and nothing conquered, the second clause keeps this true, so a
// lost first battle is pointed at again. One win or one conquered cell ends it, provided a battle
// has been started.
bool TutFirstBattleAhead() {
  return TutStat(Stat::StartBattle) <= 0 || (TutStat(Stat::Win) <= 0 && TutConquered() <= 0);
}
// A located anchor is not enough: its node must also be active in the hierarchy, or the hint would
// point at a hidden button.
bool TutAnchorLive(const std::string& name) {
  engine::RectTransform* rect = Anchor::Locate(name);
  return rect && rect->node()->activeInHierarchy();
}
// A shadow on screen counts as ready, so the rest period cannot take down a lesson that is already
// showing. Once it is hidden, 1.5 seconds since the last one is too early and 2 is enough. With no
// shadow object the answer is false.
bool TutShadowReady() {
  auto* shadow = FocusShadow::Instance();
  return shadow && (shadow->IsVisible() || shadow->FromLastTime() >= TutorialConfig::kShadowRestSeconds);
}

// Battle state; every clause is false outside a running battle.
World* RunningBattle() { return World::Instance(); }
float TutEnemyProgress() { return RunningBattle() ? RunningBattle()->EnemyProgress() : 0; }
double TutBattlePoints() { return RunningBattle() ? PlayerResources::Data()[ResourceId::BattlePoints] : 0; }

// The cell's picture stands above its grid point; the hint points at what the
// player sees, and a tap there reaches the cell below it.
constexpr const char* kCellPictureName = "Picture";
// Falls back to the cell itself when it has no picture, and to null when there is no map or no
// cell.
engine::Node* TutAnyBattleCell() {
  LevelMap* map = LevelMap::Instance();
  engine::Node* cell = map ? map->GetAnyBattleCell() : nullptr;
  engine::Node* picture = cell ? cell->FindChild(kCellPictureName) : nullptr;
  return picture ? picture : cell;
}
// The avatar has to be cast to a Behaviour to reach its node. A leader with no avatar, or one that
// is not a Behaviour, gives null just as a missing battle does.
engine::Node* TutLeaderNode() {
  World* world = RunningBattle();
  UnitData* leader = world ? world->Location().GetLeader() : nullptr;
  auto* view = leader ? dynamic_cast<engine::Behaviour*>(leader->avatar) : nullptr;
  return view ? view->node() : nullptr;
}

bool TutRewardFree() { return TutorialHooks::FirstRewardFree(); }

// The card of the open hero popup, read only after the popup test passed.
std::optional<ResourceId> TutCard() { return TutorialHooks::PopupCard(); }
// Level 0 is a card not summoned yet: the popup steps below send it to the summon button, and
// other levels to the upgrade or deck button.
int TutCardLevel(ResourceId card) { return Units::Data().GetLevel(card); }

// The closures are stored in a table that outlives this call, so they own their copies of the
// anchor, text and node finder. The finder runs when the model is built, not when the table is, so
// the hint gets the node that exists at that moment. A null finder means the hint has only its
// anchor.
TutorialStep Focus(std::function<bool()> condition, int analytics, std::string anchor,
                   std::function<engine::Node*()> world, std::string text, engine::Vec2 scale, Hint hint) {
  TutorialStep step;
  step.condition = std::move(condition);
  step.analyticsStep = analytics;
  step.focusModel = [anchor = std::move(anchor), world = std::move(world), text = std::move(text), scale, hint] {
    return HintDirector::MakeFocusModel(anchor, world ? world() : nullptr, text, scale, hint);
  };
  return step;
}

// Like Focus, but the step lasts until its flag is set. The flag goes to the model as well as the
// condition, so it is copied into both closures and not moved into either. An empty `extra` adds
// no further test.
TutorialStep Info(std::string flag, std::function<bool()> extra, int analytics, std::string anchor,
                  std::function<engine::Node*()> world, std::string text, engine::Vec2 scale) {
  TutorialStep step;
  step.condition = [flag, extra = std::move(extra)] { return (!extra || extra()) && !Statistics::GetFlag(flag); };
  step.analyticsStep = analytics;
  step.focusModel = [flag, anchor = std::move(anchor), world = std::move(world), text = std::move(text), scale] {
    return HintDirector::MakeInfoModel(flag, anchor, world ? world() : nullptr, text, scale, Hint::Middle);
  };
  return step;
}

// Steps 6 to 8 of the lobby: open a marked card from the cards section.
std::function<bool()> CardMarked(ResourceId card) {
  // The win count must be exactly 1, so these steps are gone from the second win on. The count of
  // the single card picks the step, and it drops out when that card has no mark left.
  return [card] {
    return TutCardAttention(card) > 0 && TutStat(Stat::Win) == 1 && TutAttention("cards") > 0 && TutNoPopup() &&
           TutSection(MenuSection::Cards);
  };
}

std::vector<TutorialStep> LobbySteps() {
  const engine::Vec2 big{2, 2};
  std::vector<TutorialStep> s;
  // The first battle is pointed at until it is won, not only until it is
  // started: a player who lost it comes back to a lobby that shows them the
  // way to try again instead of no hint at all.
  s.push_back(Focus([] { return TutNoPopup() && TutFirstBattleAhead() && TutSection(MenuSection::Battle); },
                    0, "", TutAnyBattleCell, "advice.selectFirstBattle", big, Hint::Middle));
  // Takes over from the step above when the battle popup opens: one needs no popup and the other
  // needs this one, so the two cannot hold together.
  s.push_back(Focus([] {
                      return TutPopupIs(kBattlePopupName) && TutFirstBattleAhead() &&
                             TutSection(MenuSection::Battle);
                    },
                    1, "startBattle", nullptr, "advice.startFirstBattle", big, Hint::Middle));
  // Leads to the rewards from any other section, and only while exactly one cell is conquered.
  s.push_back(Focus([] {
                      return TutNoPopup() && !TutSection(MenuSection::Rewards) && TutRewardFree() &&
                             TutConquered() == 1;
                    },
                    13, "glorypath", nullptr, "advice.goGloryPath", big, Hint::Middle));
  // The anchor is the one GloryPathEntryThumb claims for the free block of the entry that starts
  // at 0, so a change to its prefix or suffix must be made here too.
  s.push_back(Focus([] { return TutNoPopup() && TutSection(MenuSection::Rewards) && TutRewardFree(); },
                    14, "glorypath.0.free", nullptr, "advice.getGloryReward", big, Hint::Middle));
  s.push_back(Focus([] {
                      return TutStat(Stat::Win) == 1 && TutAttention("cards") > 0 && TutNoPopup() &&
                             !TutSection(MenuSection::Cards);
                    },
                    15, "cards", nullptr, "advice.goCards", big, Hint::Middle));
  s.push_back(Focus(CardMarked(ResourceId::Peasant), 16, "cards.Peasant", nullptr, "advice.goPeasant", big, Hint::Middle));
  s.push_back(Focus(CardMarked(ResourceId::Paladin), 17, "cards.Paladin", nullptr, "advice.goPaladin", big, Hint::Middle));
  s.push_back(
      Focus(CardMarked(ResourceId::MeteorFall), 18, "cards.MeteorFall", nullptr, "advice.goMeteor", big, Hint::Top));
  // The remaining steps up to the last one share this number, which has no entry in
  // analyticsNames.
  const int none = TutorialStep::kNoAnalytics;
  s.push_back(Focus([] {
                      if (TutStat(Stat::Win) != 1 || !TutPopupIs(kHeroPopupName)) return false;
                      auto card = TutCard();
                      return card && TutCardAttention(*card) > 0 && Units::CanBeUpgraded(*card) &&
                             TutCardLevel(*card) != 0 && TutAnchorLive("heropopup.upgrade") &&
                             TutSection(MenuSection::Cards);
                    },
                    none, "heropopup.upgrade", nullptr, "advice.upgradeUnit", big, Hint::Middle));
  // An upgradable card outside the deck can satisfy both this step and the upgrade step, which
  // stands earlier in the list.
  s.push_back(Focus([] {
                      if (TutStat(Stat::Win) != 1 || !TutPopupIs(kHeroPopupName)) return false;
                      auto card = TutCard();
                      return card && !Units::IsEquiped(*card) && TutCardLevel(*card) != 0 &&
                             TutAnchorLive("heropopup.todeck") && TutSection(MenuSection::Cards);
                    },
                    none, "heropopup.todeck", nullptr, "advice.putInDeck", big, Hint::Middle));
  // Counterpart of the upgrade step for level 0: CanBeUpgraded is asked in both, and the level
  // decides which button is shown.
  s.push_back(Focus([] {
                      if (TutStat(Stat::Win) != 1 || !TutPopupIs(kHeroPopupName)) return false;
                      auto card = TutCard();
                      return card && Units::CanBeUpgraded(*card) && TutCardAttention(*card) > 0 &&
                             TutCardLevel(*card) == 0 && TutAnchorLive("heropopup.summon") &&
                             TutSection(MenuSection::Cards);
                    },
                    none, "heropopup.summon", nullptr, "advice.summonUnit", big, Hint::Middle));
  // Holds when the card has nothing left to do: no mark, and either in the deck or not summoned. A
  // level 2 card outside the deck fails this test, leaving the deck step to guide the player.
  s.push_back(Focus([] {
                      if (TutStat(Stat::Win) != 1 || !TutPopupIs(kHeroPopupName)) return false;
                      auto card = TutCard();
                      return card && (Units::IsEquiped(*card) || TutCardLevel(*card) <= 0) &&
                             TutCardAttention(*card) == 0 && TutSection(MenuSection::Cards);
                    },
                    none, "heropopup.close", nullptr, "advice.closeHeroPopup", big, Hint::Middle));
  // An attention count of 0 for the cards is the reverse of the test that sent the player there,
  // so this leads back once every mark is dealt with. The next step differs only in already being
  // in the battle section.
  s.push_back(Focus([] {
                      return TutStat(Stat::Win) == 1 && TutNoPopup() && TutAttention("cards") == 0 &&
                             !TutSection(MenuSection::Battle);
                    },
                    none, "map", nullptr, "advice.goMap", big, Hint::Middle));
  s.push_back(Focus([] {
                      return TutStat(Stat::Win) == 1 && TutNoPopup() && TutAttention("cards") == 0 &&
                             TutSection(MenuSection::Battle);
                    },
                    none, "", TutAnyBattleCell, "advice.selectBattle", big, Hint::Top));
  TutorialStep last = Focus(
      [] { return TutStat(Stat::Win) == 1 && TutPopupIs(kBattlePopupName) && TutSection(MenuSection::Battle); }, 19,
      "startBattle", nullptr, "advice.startSecondBattle", big, Hint::Top);
  last.isFinishStep = true;
  s.push_back(std::move(last));
  return s;
}

// A drag step of the first battle's lessons: due by the lesson's own rule,
// while nothing covers the battle and before the first world's first win.
TutorialStep LessonStep(Lesson lesson, int analytics, std::string anchor, std::string text) {
  // Both closures look the world up each time they run. The table lives on from battle to battle,
  // so a stored world pointer would dangle.
  return Focus(
      [lesson] {
        World* world = RunningBattle();
        // The world test has to come first, since Core() is called on it further along the chain.
        return world && TutNoPopup() && TutConquered() <= 0 && BattleLessons::Due(lesson, world->Core(), TutShadowReady());
      },
      analytics, std::move(anchor),
      [lesson]() -> engine::Node* {
        World* world = RunningBattle();
        return world ? world->FocusCell(BattleLessons::Target(lesson, world->Core())) : nullptr;
      },
      std::move(text), {1, 1}, Hint::Top);
}

// The first six steps test nothing but their flags, not even that a battle is running, so they
// depend on this set being used in battle only.
std::vector<TutorialStep> BattleSteps() {
  const engine::Vec2 one{1, 1};
  std::vector<TutorialStep> s;
  s.push_back(Info("tutorial_leader", nullptr, 2, "", TutLeaderNode, "advice.leader", one));
  s.push_back(Info("tutorial_leaderHealth", nullptr, 3, "leaderHealth", nullptr, "advice.leaderHealth", {2, 1}));
  s.push_back(Info("tutorial_heroes", nullptr, 4, "heroBar", nullptr, "advice.heroes", {4, 1}));
  s.push_back(Info("tutorial_spells", nullptr, 5, "spellBar", nullptr, "advice.spells", {5, 1}));
  s.push_back(Info("tutorial_allMana", nullptr, 6, "allMana", nullptr, "advice.allMana", one));
  s.push_back(Info("tutorial_unitMana", nullptr, 7, "unit.Peasant.mana", nullptr, "advice.unitMana", {0.5f, 0.5f}));
  // Exactly half counts: a progress of 0.5 passes and 0.49 does not. Outside a battle the progress
  // is 0, which fails.
  s.push_back(Info("tutorial_milestone", [] { return TutEnemyProgress() >= TutorialConfig::kHalfEnemyProgress; }, 8, "milestone",
                   nullptr, "advice.milestone", {5, 0.5f}));
  // The points of the first kill are explained as they come.
  s.push_back(Info(TutorialConfig::kBattlePointsFlag, [] { return TutBattlePoints() > 0; },
                   TutorialConfig::kBattlePointsStep, "battlePoints", nullptr, "advice.battlePoints", {3, 1}));
  s.push_back(LessonStep(Lesson::Peasant, 9, "unit.Peasant", "advice.dragPeasant"));
  s.push_back(LessonStep(Lesson::Archer, 10, "unit.Archer", "advice.dragArcher"));
  s.push_back(LessonStep(Lesson::Meteor, 11, "unit.MeteorFall", "advice.dragMeteor"));
  s.push_back(LessonStep(Lesson::Shield, 12, "unit.LionShield", "advice.dragShield"));
  return s;
}

// Every step of a set also waits for the player not to have left the
// tutorial: "Skip tutorial" records one flag per set.
std::vector<TutorialStep> UnlessSkipped(int set, std::vector<TutorialStep> steps) {
  for (TutorialStep& step : steps) {
    // The old condition is moved into the capture before the wrapper replaces it, so the wrapper
    // does not call itself. The skip flag is read on every call, which lets a skip take effect
    // although the table is built once, and it is read first, so a skipped set does not run its
    // own tests.
    step.condition = [set, condition = std::move(step.condition)] {
      return !TutorialSkip::IsSetSkipped(set) && condition && condition();
    };
  }
  return steps;
}

}  // namespace

// The table is filled on the first call and the reference stays good for the rest of the program.
// It does not go stale, because its closures read the game state when called.
const HashTable<int, std::vector<TutorialStep>>& TutorialConfig::steps() {
  static const HashTable<int, std::vector<TutorialStep>> table = [] {
    HashTable<int, std::vector<TutorialStep>> built;
    built[kLobbySet] = UnlessSkipped(kLobbySet, LobbySteps());
    built[kBattleSet] = UnlessSkipped(kBattleSet, BattleSteps());
    return built;
  }();
  return table;
}

const HashTable<int, std::string>& TutorialConfig::analyticsNames() {
  static const HashTable<int, std::string> names = [] {
    // The position in this list is the step number: "spawn_peasant" is 9, the number its lesson
    // step passes. A name inserted in the middle would shift all later ones away from their steps,
    // so new names go at the end, as the battle points did at 20.
    static const char* const kNames[] = {
        "select_first_battle",   "start_first_battle",       "info_about_leader",     "info_about_leader_health",
        "info_about_heroes",     "info_about_spells",        "info_about_total_mana", "info_about_mana_cost",
        "info_about_battle_roadmap", "spawn_peasant",        "spawn_archer",          "spell_meteorfall",
        "spell_shield",          "go_to_glory_path",         "glory_path_first_reward", "go_to_cards",
        "upgrade_peasant",       "summon_paladin",           "upgrade_meteorfall",    "start_second_battle",
        "info_about_battle_points"};
    HashTable<int, std::string> built;
    for (int i = 0; i < int(std::size(kNames)); ++i) built[i] = kNames[i];
    return built;
  }();
  return names;
}

// Names are checked before anything else, so an unknown one is logged even when the tutorial is
// off. Valid names keep their order and any repeats.
std::vector<std::string> TutorialConfig::LessonsToCome(const std::vector<std::string>& wanted) {
  std::vector<std::string> lessons;
  for (const std::string& name : wanted) {
    if (!BattleLessons::Named(name)) {
      Log::Error("Tutorial: the battle waits for \"" + name + "\", which is no lesson; it waits without it");
      continue;
    }
    lessons.push_back(name);
  }
  // Mirrors what can stop the lesson steps from showing. A battle told to wait for a lesson that
  // cannot appear would be held back for nothing, so the list is then empty.
  const bool taught = HintDirector::Enabled() && !TutorialSkip::IsSetSkipped(kBattleSet) && TutConquered() <= 0;
  return taught ? lessons : std::vector<std::string>{};
}

// Returns a copy, so a caller may change its steps without touching the shared table.
std::vector<TutorialStep> TutorialConfig::StepsOf(int set) {
  const auto* found = steps().Find(set);
  return found ? *found : std::vector<TutorialStep>{};
}

}  // namespace drumfield
