/*
 * Lays out the cards screen and fills it with card thumbs. Build creates one scroll list holding
 * the two deck rows and the two card lists, but puts no cards in them. Populate does that by
 * emptying the four containers and making each card anew from the config and the player's data. A
 * global reward update triggers the same rebuild while the screen is visible.
 */
#include "src/cards/heroes_menu.h"

#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/cards/card_flow_layout.h"
#include "src/cards/hero_thumb.h"
#include "src/cards/units.h"
#include "src/economy/pick_resource.h"
#include "src/framework/text/localization.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;

// Under the section title, above the bottom edge of the frame.
constexpr float kListTop = 260;
constexpr float kListSide = 44;
constexpr float kListBottom = 40;
constexpr float kDeckSpacing = 10;
constexpr float kHeadingTextSize = 44;
constexpr engine::Rgba kHeadingColor{0.42f, 0.26f, 0.16f, 1};

// Minimum and preferred height both equal a card's height, so an empty deck keeps its row. The
// horizontal layout is also the mark by which HeroThumb::IsInDeck knows a deck row.
engine::Node* DeckRow(engine::Node* content, const std::string& name) {
  engine::Node* row = Widgets::MakeNode(name, content);
  auto* element = row->AddBehaviour<engine::LayoutElement>();
  element->preferredHeight = element->minHeight = HeroThumb::kSize.y;
  auto* layout = row->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kDeckSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // Cards keep the size they were made with; the row only places them.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  return row;
}

engine::Node* CardList(engine::Node* content, const std::string& name) {
  engine::Node* list = Widgets::MakeNode(name, content);
  auto* flow = list->AddBehaviour<CardFlowLayout>();
  flow->cellSize = HeroThumb::kSize;
  return list;
}

// The three groups of one kind of card, in the order of `ids`.
void FillGroups(engine::Node* list, const std::vector<ResourceId>& ids) {
  UnitsData& cards = Units::Data();
  struct Group {
    const char* key;
    bool (*holds)(UnitsData&, ResourceId);
  };
  // The conditions exclude one another, so an id lands in one group at most. A card that is
  // neither available nor findable gets no thumb here.
  static const Group groups[] = {
      {"Units.unlocked", [](UnitsData& c, ResourceId id) { return c.GetLevel(id) > 0 && c.IsAvailable(id); }},
      {"Units.pending", [](UnitsData& c, ResourceId id) { return c.GetLevel(id) == 0 && c.IsAvailable(id); }},
      // Cards only enemies field never show as something to find.
      {"Units.locked", [](UnitsData& c, ResourceId id) { return !c.IsAvailable(id) && c.CanBeFound(id); }},
  };
  for (const Group& group : groups) {
    // The heading is made before its cards so that it precedes them in the list, and is hidden
    // afterwards if no card followed.
    engine::Node* heading = HeroesMenu::AddHeading(list, group.key);
    bool any = false;
    for (ResourceId id : ids) {
      if (!group.holds(cards, id)) continue;
      HeroThumb::Make(list, id);
      any = true;
    }
    heading->SetActive(any);
  }
}

}  // namespace

void HeroesMenu::Awake() {
  Subscribe(RewardMessages::MSG_GLOBAL_UPDATE, [this](const std::any&) {
    // A hidden screen skips the costly rebuild, and the skipped update is not remembered here.
    if (node() && node()->activeInHierarchy()) Populate();
  });
}

engine::Node* HeroesMenu::AddHeading(engine::Node* list, const std::string& key) {
  auto* text = Widgets::MakeLabel(list, "heading", "", kHeadingTextSize, kHeadingColor, engine::TextAnchor::MiddleLeft);
  text->SetText(Localization::Translate(key));
  // Marked so that the flow layout gives it the heading height of 70 instead of treating it as a
  // card.
  CardFlowLayout::MarkHeading(text->node(), kHeadingHeight);
  return text->node();
}

void HeroesMenu::ClearList(engine::Node* list) {
  if (!list) return;
  for (const auto& child : list->children()) {
    // Hidden first, so that an old card is out of sight even if its node is removed only later.
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
}

// A card in a deck can appear twice, once in its deck row and once in its group. Containers that
// are gone are skipped.
void HeroesMenu::Populate() {
  for (auto* list : {heroList.Get(), heroDeck.Get(), spellList.Get(), spellDeck.Get()}) ClearList(list);
  UnitsConfig& config = UnitsConfigInUse();
  if (engine::Node* list = heroList.Get()) FillGroups(list, config.playerUnits);
  if (engine::Node* list = spellList.Get()) FillGroups(list, config.playerSpells);
  UnitsData& cards = Units::Data();
  if (engine::Node* row = heroDeck.Get()) {
    for (ResourceId id : cards.deck) HeroThumb::Make(row, id);
  }
  if (engine::Node* row = spellDeck.Get()) {
    for (ResourceId id : cards.spellDeck) HeroThumb::Make(row, id);
  }
}

HeroesMenu* HeroesMenu::Build(engine::Node* body) {
  if (engine::Node* soon = body->Find("Soon")) soon->SetActive(false);
  auto* menu = body->AddBehaviour<HeroesMenu>();
  engine::Node* area = Widgets::MakeNode("Cards", body);
  RectTransform::Of(area)->Stretch(kListSide, kListBottom, kListSide, kListTop);
  engine::Node* content = Widgets::MakeScrollList(area, "Scroll", kDeckSpacing);
  RectTransform::Of(content->parent())->Stretch();

  // These headings sit directly in the scroll list, so a LayoutElement gives them their height;
  // those inside the card lists are marked for CardFlowLayout instead.
  auto deckHeading = [&](const char* key) {
    auto* text = Widgets::MakeLabel(content, "heading", key, kHeadingTextSize, kHeadingColor, engine::TextAnchor::MiddleLeft);
    auto* element = text->node()->AddBehaviour<engine::LayoutElement>();
    element->preferredHeight = element->minHeight = kHeadingHeight;
  };
  // The order of creation is the order on screen: both decks first, then units, then spells.
  deckHeading("cards.deck");
  menu->heroDeck = DeckRow(content, "HeroDeck");
  deckHeading("cards.spellDeck");
  menu->spellDeck = DeckRow(content, "SpellDeck");
  menu->heroList = CardList(content, "HeroList");
  menu->spellList = CardList(content, "SpellList");
  return menu;
}

}  // namespace drumfield
