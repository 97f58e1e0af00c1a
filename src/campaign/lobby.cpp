/*
 * Runs the home screen's life cycle and hands the player on to a battle. Awake hooks the lobby to
 * messages, and Start waits for the game to initialise; only then does OnGameReady raise ready_,
 * publish the update that leads to Populate and announce new sections. Reward and unlock messages
 * become entries of one queue, which Update checks, so their popups come one at a time. Section
 * locks and the record of newly opened sections both rest on the campaign's count of conquered
 * cells.
 */
#include "src/campaign/lobby.h"

#include <algorithm>

#include "src/campaign/battle_reward.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/glory_path.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/text/localization.h"
#include "src/services/analytics_events.h"
#include "src/tutorial/attention.h"
#include "src/tutorial/cutscenes.h"
#include "src/ui/popup_manager.h"
#include "src/ui/toast_event.h"

namespace drumfield {
namespace {

// Victories seen by the last lobby of this game; -1 before the first.
struct SectionsSeen {
  int victories = -1;
};

bool NoPopupOpen() {
  // A missing manager counts as no popup, so the queue is not held up; the queued action looks for
  // the manager again and does nothing without it.
  PopupManager* manager = PopupManager::Instance();
  return !manager || !manager->CurrentPopup();
}

}  // namespace

void Lobby::Awake() {
  RegisterInstance();
  Subscribe(MSG_GLOBAL_UPDATE, [this](const std::any&) { Populate(); });
  Subscribe(Chests::MSG_OPEN_CHEST, [this](const std::any& data) { OpenSeqPopup(kChestPopup, data); });
  Subscribe(Units::MSG_UNLOCKED, [this](const std::any& data) { OpenSeqPopup(kUnlockPopup, data); });
  Subscribe(PlayerResources::MSG_GOT_REWARD, [this](const std::any& data) { OpenSeqPopup(kNewResourcePopup, data); });
  Subscribe(Localization::MSG_SWITCH_LANGUAGE, [this](const std::any&) { Populate(); });
  // The marks are recomputed every second from the first frame on.
  StartRoutine(AttentionLoop());
}

// Has no exit of its own. Turns taken before the game is ready do nothing, because
// UpdateAttentions returns at once until ready_ is set.
engine::Routine Lobby::AttentionLoop() {
  for (;;) {
    UpdateAttentions();
    co_await engine::Seconds(kAttentionPeriod);
  }
}

void Lobby::Start() {
  engine::Weak<Lobby> self = this;
  Game::Init()
      .Then([self] {
        if (Lobby* lobby = self.Get()) lobby->OnGameReady();
      })
      .Catch([](const engine::Error& error) { Log::Error("Lobby: the game did not start: " + engine::ErrorText(error)); });
}

void Lobby::OnGameReady() {
  // Must come first: the UpdateAttentions call below returns early while this is false.
  ready_ = true;
  Music::Play(kMusic, true);
  BottomButton::Open({MenuSection::Battle, std::nullopt});
  Publish(MSG_GLOBAL_UPDATE);
  // The marks show with the first frame, not at the loop's next turn.
  UpdateAttentions();
  AnnounceOpenedSections();
  // Chests won in the battle were opened there; their popups show here.
  for (const std::any& chest : BattleReward::TakeChestsToShow()) OpenSeqPopup(kChestPopup, chest);
}

void Lobby::OnDestroy() {
  ReleaseInstance();
}

void Lobby::OpenSeqPopup(const std::string& popupName, const std::any& data) {
  // The lambda keeps its own copies of the name and the data, since it may run many frames later,
  // when the arguments no longer exist.
  queue.Enqueue({[popupName, data] {
                   if (auto* manager = PopupManager::Instance()) manager->OpenPopup(popupName, data);
                 },
                 NoPopupOpen});
}

void Lobby::StartGame(WorldCell& wc) {
  Statistics::Register(StatisticsType::StartBattle, 1);
  // The stage number is the count of wins plus one, so with 4 wins repeated attempts report stage
  // 5 until the next win.
  AnalyticsEvents::StageStart(int(Statistics::Get(StatisticsType::Win)) + 1);
  WorldMapData& campaign = WorldMap::Data();
  // These copies must be made before either branch below leaves for another scene.
  campaign.currentChunks = wc.chunks;
  campaign.currentTotalChunks = wc.totalChunks;
  campaign.currentCellPosition = wc.GetPosition();
  campaign.currentReward = wc.rewards;
  campaign.currentEnemies = wc.enemies;
  campaign.currentLessons = wc.lastEnemyStandsUntil;
  // The story plays before the cell's first battle; a retry goes straight
  // to the battle, and the battle popup offers the story again.
  if (wc.cutscene != CutsceneId::None) {
    Cutscenes::ShowIfNotShown(wc.cutscene, kGameplayScene);
  } else {
    SceneLoader::LoadScene(kGameplayScene);
  }
}

void Lobby::OpenMap() {
  if (auto* manager = PopupManager::Instance()) manager->OpenPopup(kWorldMapPopup);
}

void Lobby::OpenGloryPath() { BottomButton::Open({MenuSection::Rewards, std::nullopt}); }
void Lobby::GoShopGold() { BottomButton::Open({MenuSection::Shop, ResourceId::Gold}); }
void Lobby::GoShopGems() { BottomButton::Open({MenuSection::Shop, ResourceId::Gem}); }

void Lobby::ExecuteChest(const std::any& chest) {
  // Opens at once, past the queue, unlike the chest messages that go through OpenSeqPopup.
  if (auto* manager = PopupManager::Instance()) manager->OpenPopup(kChestPopup, chest);
}

void Lobby::CantStartBattle() { Sound::Play(kErrorSound); }

int Lobby::VictoriesToOpen(MenuSection section) {
  switch (section) {
    case MenuSection::Shop: return kShopOpenAt;
    case MenuSection::Cards:
    case MenuSection::Rewards: return kCardsOpenAt;
    case MenuSection::Spells: return kSpellsOpenAt;
    case MenuSection::Battle:
    case MenuSection::None: return 0;
  }
  return 0;
}

bool Lobby::IsSectionUnlocked(MenuSection section) {
  return WorldMap::Data().totalConquered >= VictoriesToOpen(section);
}

std::string Lobby::LockedSectionText(MenuSection section) {
  if (IsSectionUnlocked(section)) return "";
  const int needed = VictoriesToOpen(section);
  const int won = std::max(0, WorldMap::Data().totalConquered);
  HashTable<std::string, std::string> values;
  values["count"] = std::to_string(needed);
  values["won"] = std::to_string(won);
  return Localization::Translate("lobby.locked." + EnumName(section), values);
}

std::vector<MenuSection> Lobby::TakeNewlyOpenedSections() {
  // The first lobby of a run only takes note: a restart tells nothing it
  // told before, and nothing a player has long known.
  int& victoriesSeen = GameContext::Current().Get<SectionsSeen>().victories;
  const int now = WorldMap::Data().totalConquered;
  std::vector<MenuSection> opened;
  if (victoriesSeen >= 0) {
    for (MenuSection section : kBarOrder) {
      const int at = VictoriesToOpen(section);
      // A section is new when its threshold lies above the old count and not above the new one.
      // Going from 0 to 3 victories reports Shop (3), Cards (1) and Rewards (1) in bar order, but
      // not Spells (5). Battle needs 0, so it never qualifies.
      if (at > victoriesSeen && at <= now) opened.push_back(section);
    }
  }
  // Stored even when nothing opened, so a second call with the same count returns an empty list.
  victoriesSeen = now;
  return opened;
}

std::string Lobby::OpenedSectionsText(const std::vector<MenuSection>& sections) {
  std::string names;
  for (MenuSection section : sections) {
    if (!names.empty()) names += ", ";
    names += Localization::Translate("lobby." + EnumName(section));
  }
  HashTable<std::string, std::string> values;
  values["sections"] = names;
  return Localization::Translate("lobby.nowOpen", values);
}

void Lobby::AnnounceOpenedSections() {
  const std::vector<MenuSection> opened = TakeNewlyOpenedSections();
  if (opened.empty()) return;
  // Beside, not instead of, another toast of the same start (a new world's).
  Rx::Publish(MessageKey(ToastEvent::kMessageKey), ToastEvent{OpenedSectionsText(opened), false, nullptr});
  // One message for each section, since the payload is a single MenuSection, while the toast above
  // names them all together.
  for (MenuSection section : opened) Rx::Publish(MSG_SECTION_OPENED, section);
}

std::string Lobby::AttentionPathForUnit(ResourceId res) {
  return (Units::IsUnit(res) ? "cards.hero." : "cards.spell.") + EnumName(res);
}

void Lobby::UpdateAttentions() {
  if (!ready_) return;
  // The marks are rebuilt from nothing, so one whose reason has passed disappears without separate
  // bookkeeping; UpdateAllMarks comes last, once the whole new set is made.
  Attention::ClearAttentions();
  if (auto config = Units::Config()) {
    UnitsData& levels = Units::Data();
    for (const auto* list : {&config->playerUnits, &config->playerSpells}) {
      for (ResourceId id : *list) {
        if (!Units::CanBeUpgraded(id)) continue;
        // At level 0 the card is still to be gained, so the same check yields an unlock mark; from
        // level 1 on it is an upgrade.
        Attention::MakeAttention(AttentionPathForUnit(id),
                                 levels.GetLevel(id) > 0 ? AttentionType::Upgrade : AttentionType::Unlock);
      }
    }
  }
  GloryPathData& glory = GloryPath::Data();
  for (const auto& entry : glory.currentSet.entries) {
    const std::string path = "glorypath." + Formats::General(entry.start);
    // The free and premium rewards of an entry are tested apart, so one entry can carry two marks.
    if (glory.IsClaimable(entry, false)) Attention::MakeAttention(path + ".free", AttentionType::Unlock);
    if (glory.IsClaimable(entry, true)) Attention::MakeAttention(path + ".premium", AttentionType::Unlock);
  }
  Attention::UpdateAllMarks();
}

// Runs on global updates and on a language switch. Each header widget is checked on its own, so a
// scene lacking one still fills the others.
void Lobby::Populate() {
  const WorldId world = WorldMap::Data().currentWorld;
  auto progress = WorldMap::GetWorldData(world);
  if (auto* title = currentWorldTitle.Get()) title->SetText(Localization::Translate("world." + EnumName(world)));
  if (auto* text = currentWorldProgressText.Get()) {
    text->SetText(std::to_string(progress->GetConqueredCount()) + "/" + std::to_string(progress->totalCells));
  }
  if (auto* bar = currentWorldSlider.Get()) bar->fillAmount = WorldMap::WorldProgress(world);
  // The glory path summary block redraws itself once it has content.
  if (auto* block = briefGloryPath.Get()) {
    for (auto* shown : block->GetBehaviours<Common>()) shown->Populate();
  }
}

}  // namespace drumfield
