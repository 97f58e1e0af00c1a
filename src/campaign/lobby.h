#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/campaign/action_queue.h"
#include "src/campaign/menu_section.h"
#include "src/cards/card_messages.h"
#include "src/economy/pick_resource.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

class WorldCell;

// The home screen between battles: the header of the current world, the
// section switch of the bottom bar, the queue that shows reward popups one
// after another, the attention marks and the start of a battle.
class Lobby : public Common, public SingleInstance<Lobby> {
 public:
  // The reward routing's token: rewards handed out anywhere redraw the lobby.
  static inline const MessageKey MSG_GLOBAL_UPDATE = RewardMessages::MSG_GLOBAL_UPDATE;
  // The card screens' announcements, under the lobby's names.
  static inline const MessageKey MSG_UNIT_UPGRADED = CardMessages::MSG_UNIT_UPGRADED;
  static inline const MessageKey MSG_NEW_UNIT_IN_DECK = CardMessages::MSG_NEW_UNIT_IN_DECK;
  // Data: the MenuSection that has just opened; its bottom button pops.
  static inline const MessageKey MSG_SECTION_OPENED = MessageKey::Token();
  // The bottom bar's sections, left to right.
  static constexpr MenuSection kBarOrder[] = {MenuSection::Shop, MenuSection::Cards, MenuSection::Battle,
                                              MenuSection::Spells, MenuSection::Rewards};

  static constexpr const char* kMusic = "splash";
  static constexpr const char* kErrorSound = "error";
  static constexpr const char* kGameplayScene = "gameplay";
  static constexpr const char* kLobbyScene = "lobby";
  static constexpr const char* kChestPopup = "ChestPopup";
  static constexpr const char* kUnlockPopup = "UnlockPopup";
  static constexpr const char* kNewResourcePopup = "NewResourcePopup";
  static constexpr const char* kWorldMapPopup = "WorldMapPopup";
  static constexpr float kAttentionPeriod = 1;
  // Victories (conquered cells) that open the cards and rewards sections,
  // the shop and the spells.
  static constexpr int kCardsOpenAt = 1;
  static constexpr int kShopOpenAt = 3;
  static constexpr int kSpellsOpenAt = 5;


  ActionQueue queue;
  engine::Weak<engine::Text> currentWorldTitle;
  engine::Weak<engine::Text> currentWorldProgressText;
  // The progress bar's fill.
  engine::Weak<engine::Image> currentWorldSlider;
  // The glory path summary block.
  engine::Weak<engine::Node> briefGloryPath;

  void Awake() override;
  void Start() override;
  void Update() override { queue.Check(); }
  void OnDestroy() override;

  // Queues a popup; the next entry waits until no popup is open.
  void OpenSeqPopup(const std::string& popupName, const std::any& data);
  // Fills the campaign's current battle from the cell and leaves for it.
  void StartGame(WorldCell& wc);
  void OpenMap();
  void OpenGloryPath();
  void GoShopGold();
  void GoShopGems();
  void ExecuteChest(const std::any& chest);
  void CantStartBattle();
  static bool IsSectionUnlocked(MenuSection section);
  // Victories it takes to open a section; 0 for those open from the start.
  static int VictoriesToOpen(MenuSection section);
  // What opens a locked section, as its toast says it ("Win 3 battles to
  // open the Shop (1/3)"); empty for an open one.
  static std::string LockedSectionText(MenuSection section);
  // Sections that opened since the last lobby of this run, in bar order;
  // remembers the current victories, so each opening is told once.
  static std::vector<MenuSection> TakeNewlyOpenedSections();
  // The toast that tells of sections just opened ("Now open: Shop!").
  static std::string OpenedSectionsText(const std::vector<MenuSection>& sections);
  void UpdateAttentions();
  static std::string AttentionPathForUnit(ResourceId res);
  // Redraws the header.
  void Populate() override;
  using Common::Populate;

 private:
  void OnGameReady();
  void AnnounceOpenedSections();
  engine::Routine AttentionLoop();
  bool ready_ = false;
};

}  // namespace drumfield
