/*
 * Fills the spells section with one card per player spell, split under two headings by whether the
 * spell is owned. Build creates the scrolling list and stores it in the menu, and Populate
 * rebuilds that list from the levels in Units::Data. Awake ties Populate to the global update
 * message, so a changed collection is redrawn.
 */
#include "src/cards/spells_menu.h"

#include "engine/ui/rect_transform.h"
#include "src/cards/card_flow_layout.h"
#include "src/cards/hero_thumb.h"
#include "src/cards/heroes_menu.h"
#include "src/cards/units.h"
#include "src/economy/pick_resource.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kSpellsListTop = 260;
constexpr float kSpellsListSide = 44;
constexpr float kSpellsListBottom = 40;

}  // namespace

void SpellsMenu::Awake() {
  Subscribe(RewardMessages::MSG_GLOBAL_UPDATE, [this](const std::any&) {
    // A hidden menu skips the update, so it needs a Populate when it is shown again.
    if (node() && node()->activeInHierarchy()) Populate();
  });
}

void SpellsMenu::Populate() {
  engine::Node* spells = list.Get();
  if (!spells) return;
  HeroesMenu::ClearList(spells);
  UnitsData& cards = Units::Data();
  const auto& ids = UnitsConfigInUse().playerSpells;
  HeroesMenu::AddHeading(spells, "spells.unlocked");
  // Level 0 means not owned. Both passes walk the same config list, so each group keeps the config
  // order.
  for (ResourceId id : ids) {
    if (cards.GetLevel(id) > 0) HeroThumb::Make(spells, id);
  }
  HeroesMenu::AddHeading(spells, "spells.locked");
  for (ResourceId id : ids) {
    if (cards.GetLevel(id) == 0) HeroThumb::Make(spells, id);
  }
}

SpellsMenu* SpellsMenu::Build(engine::Node* body) {
  if (engine::Node* soon = body->Find("Soon")) soon->SetActive(false);
  auto* menu = body->AddBehaviour<SpellsMenu>();
  engine::Node* area = Widgets::MakeNode("Spells", body);
  engine::RectTransform::Of(area)->Stretch(kSpellsListSide, kSpellsListBottom, kSpellsListSide, kSpellsListTop);
  engine::Node* content = Widgets::MakeScrollList(area, "Scroll");
  engine::RectTransform::Of(content->parent())->Stretch();
  engine::Node* spells = Widgets::MakeNode("List", content);
  auto* flow = spells->AddBehaviour<CardFlowLayout>();
  flow->cellSize = HeroThumb::kSize;
  menu->list = spells;
  return menu;
}

}  // namespace drumfield
