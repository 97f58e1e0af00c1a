/*
 * Assembles the card part of a lobby canvas: each section is filled only if a node of its name is
 * found, while the four popups are built in any case. RegisterTemplates passes straight on to
 * UnitDetailsAvatar.
 */
#include "src/cards/card_screens.h"

#include "engine/scene/node.h"
#include "src/cards/hero_info_popup.h"
#include "src/cards/hero_popup.h"
#include "src/cards/heroes_menu.h"
#include "src/cards/replace_popup.h"
#include "src/cards/spells_menu.h"
#include "src/cards/unit_details_avatar.h"
#include "src/cards/unlock_popup.h"

namespace drumfield::CardScreens {

void Build(engine::Node* canvas) {
  if (engine::Node* body = canvas->Find(kCardsSection)) HeroesMenu::Build(body);
  if (engine::Node* body = canvas->Find(kSpellsSection)) SpellsMenu::Build(body);
  HeroPopup::Build(canvas);
  ReplacePopup::Build(canvas);
  HeroInfoPopup::Build(canvas);
  UnlockPopup::Build(canvas);
}

void RegisterTemplates() { UnitDetailsAvatar::RegisterFigures(); }

}  // namespace drumfield::CardScreens
