/*
 * Shows one card with its stats, upgrade price and deck state, and lets the player upgrade, summon
 * or add it to the deck. Build makes the blocks and buttons once, and PopulateFrom then chooses
 * which are visible from the card's level, availability, deck membership and the player's
 * balances. Updgrade changes the card data, announces it and redraws the popup with the old stat
 * values, so that the rows can animate. Card data and balances live outside the popup and are read
 * afresh on each redraw.
 */
#include "src/cards/hero_popup.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/battle/units_config.h"
#include "src/cards/card_burst.h"
#include "src/cards/card_messages.h"
#include "src/cards/hero_info_popup.h"
#include "src/cards/replace_popup.h"
#include "src/cards/stat_thumb.h"
#include "src/cards/unit_details_avatar.h"
#include "src/cards/units.h"
#include "src/economy/pick_resource.h"
#include "src/economy/player_resources.h"
#include "src/framework/audio/sound.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/tutorial/anchor.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kHeroWindowSize{980, 1620};
constexpr float kHeroContentWidth = 880;
constexpr float kPortraitSide = 330;
constexpr float kInfoLeft = 370;
constexpr float kInfoWidth = 500;
constexpr float kLevelTextSize = 64;
constexpr float kRarityIconSide = 60;
constexpr Vec2 kRarityPillSize{300, 66};
constexpr Vec2 kInfoButtonSize{300, 100};
constexpr float kDescTop = 350;
constexpr float kDescHeight = 110;
constexpr float kStatsTop = 470;
constexpr float kStatsHeight = 560;
constexpr float kStatSpacing = 4;
constexpr float kBarsBottom = 170;
constexpr Vec2 kBarSize{640, 60};
constexpr float kBarGap = 18;
constexpr float kBarIconSide = 72;
constexpr float kBarTitleHeight = 50;
constexpr Vec2 kActionButtonSize{420, 130};
constexpr float kLoneActionButtonWidth = 560;
// Centred on these offsets, the 420 wide price button covers -425 to -5 and the 380 wide deck
// button 45 to 425, which leaves 50 between them.
constexpr float kActionButtonX = -215;
constexpr float kDeckButtonX = 235;
constexpr Vec2 kDeckButtonSize{380, 130};
constexpr int kHeroIconPixels = 128;
constexpr float kHeroSmallText = 36;

void Show(const engine::Weak<engine::Node>& node, bool shown) {
  if (auto* n = node.Get()) n->SetActive(shown);
}

// Children are switched off as well as destroyed, so old rows don't show beside the new ones if
// they outlast this call.
void ClearChildren(engine::Node* list) {
  if (!list) return;
  for (const auto& child : list->children()) {
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
}

// The share of a price that is held, kept within 0 and 1: 30 of 40 gives 0.75, 50 of 40 gives 1. A
// need of zero counts as met and is never divided by.
float Ratio(double have, double need) { return need > 0 ? float(std::clamp(have / need, 0.0, 1.0)) : 1; }

void SetGauge(const engine::Weak<engine::Slider>& gauge, float value) {
  if (auto* slider = gauge.Get()) slider->SetValueWithoutNotify(value);
}

// Returns the live list, not a copy, so a push_back through it changes the deck itself. Spells
// have a deck apart from the other cards.
std::vector<ResourceId>& DeckOf(ResourceId id) {
  UnitsData& cards = Units::Data();
  return cards.IsSpell(id) ? cards.spellDeck : cards.deck;
}

// A read-only bar with a resource icon on its left end and the have/need text on it.
engine::Slider* PriceBar(engine::Node* parent, const std::string& name, const std::string& icon, float bottom,
                         engine::Weak<engine::Text>& text) {
  engine::Slider* slider = Widgets::MakeSlider(parent, name);
  // The slider is only a gauge: it takes no input and its knob is hidden.
  slider->interactable = false;
  if (engine::Node* knob = slider->node()->Find("Handle Slide Area")) knob->SetActive(false);
  // Moved right by half the icon's side, 72 / 2 = 36, to make up for the icon hanging over the
  // left end.
  RectTransform::Of(slider->node())->Place({0.5f, 0}, {kBarIconSide * 0.5f, bottom}, kBarSize);
  auto* picture = Widgets::MakePicture(slider->node(), "Icon", UiSkin::Picture(icon, kHeroIconPixels));
  RectTransform::Of(picture->node())->Place({0, 0.5f}, {-kBarIconSide * 0.75f, 0}, {kBarIconSide, kBarIconSide});
  auto* label = Widgets::MakeLabel(slider->node(), "Amount", "", kHeroSmallText, UiSkin::kLightText);
  label->wrap = false;
  RectTransform::Of(label->node())->Stretch();
  text = label;
  return slider;
}

}  // namespace

void HeroPopup::Awake() { RegisterInstance(); }

void HeroPopup::OnDestroy() {
  ReleaseInstance();
}

// A plain redraw has no earlier values, so no stat row is animated.
void HeroPopup::Populate() { PopulateFrom({}); }

// Brings the widgets in line with the current card data and balances; `before` holds pairs of stat
// number and old value. The pairs are matched by stat, so their order doesn't matter, and a stat
// without one is simply not animated.
void HeroPopup::PopulateFrom(const std::vector<std::pair<int, double>>& before) {
  const ResourceId* shown = model();
  if (!shown) return;
  const ResourceId id = *shown;
  const std::string name = ResourceIdName(id);
  UnitsData& cards = Units::Data();
  UnitsConfig& config = UnitsConfigInUse();
  const int level = cards.GetLevel(id);
  auto price = Units::GetUpgradePrice(id, level);
  // The card must have an entry here, as its rarity and unlock world are read directly below.
  const auto definition = config.Get(id);
  const std::vector<ResourceId>& deck = DeckOf(id);
  const bool inDeck = std::find(deck.begin(), deck.end(), id) != deck.end();
  const bool unlocked = cards.IsUnlocked(id);

  const bool leader = cards.IsLeader(id);
  for (auto& mark : leaderMarks) Show(mark, leader);

  const ResourceId rarity = definition->rarity;
  const std::string rarityName = ResourceIdName(rarity);
  if (auto* text = rarityText.Get()) {
    text->SetText(Localization::Translate("rarity." + rarityName));
    text->color = config.rarityColor[rarity];
  }
  if (auto* image = rarityImage.Get()) image->sprite = UiSkin::Picture("Avatars/" + rarityName, kHeroIconPixels);
  if (auto* text = title.Get()) text->SetText(Localization::Translate("unit." + name));
  if (auto* text = levelText.Get()) {
    text->SetText(level < 1 ? Localization::Translate("cards.locked")
                            : Localization::Translate("ui.level") + " " + std::to_string(level));
  }
  if (auto* picture = avatar.Get()) picture->Populate(std::any(id));

  const bool available = cards.IsAvailable(id);
  // Exactly one of these two blocks is shown. The price buttons are inside the upgrade block, so
  // they are hidden with it, whatever is set for them below.
  Show(upgradeBlock, available);
  Show(lockedBlock, !available);
  // An unlocked card shows one of these two, a card not unlocked neither.
  Show(takeToDeck, unlocked && !inDeck);
  Show(alreadyInDeck, unlocked && inDeck);

  PlayerResourcesData& balances = PlayerResources::Data();
  const double gold = balances[ResourceId::Gold];
  const double copies = balances[id];
  SetGauge(goldSlider, Ratio(gold, price[ResourceId::Gold]));
  if (auto* text = goldText.Get()) text->SetText(Formats::TwoNumbers(gold, price[ResourceId::Gold]));
  SetGauge(heroPartsSlider, Ratio(copies, price[id]));
  if (auto* text = heroPartsText.Get()) text->SetText(Formats::TwoNumbers(copies, price[id]));

  const bool enough = PlayerResources::IsEnough(price);
  if (auto* text = priceTitle.Get()) {
    HashTable<std::string, std::string> values;
    // The price is for the next level, so at level 3 the title gets "4"; at level 0 the summon
    // wording is used instead.
    values["level"] = std::to_string(level + 1);
    text->SetText(Localization::Translate(level > 0 ? "heropopup.priceOfLevel" : "heropopup.priceOfSummon", values));
  }
  // A ready button shows just the price, while for one that can't be paid yet the balances are
  // handed over to be formatted with it.
  for (const PriceCaption& caption : priceCaptions_) {
    if (auto* text = caption.text.Get()) {
      text->SetText(Localization::Translate(caption.key) + "  " +
                    (caption.ready ? Formats::Resources(price) : Formats::Resources(balances.resources, price)));
    }
  }
  // With a level of 0 or more, exactly one of the four is switched on: level 3 and enough held
  // gives Upgrade, level 0 and too little gives NoSummon.
  Show(upgradeReadyButton, enough && level > 0);
  Show(upgradePendingButton, !enough && level > 0);
  Show(summonButton, enough && level == 0);
  Show(noSummonButton, !enough && level == 0);
  // Alone (a card not summoned yet has no deck button), the price button
  // stands in the middle, wide enough for word and price.
  for (const auto* button : {&upgradeReadyButton, &upgradePendingButton, &summonButton, &noSummonButton}) {
    if (engine::Node* node = button->Get()) {
      auto* rect = RectTransform::Of(node);
      rect->anchoredPosition.x = unlocked ? kActionButtonX : 0;
      rect->sizeDelta.x = unlocked ? kActionButtonSize.x : kLoneActionButtonWidth;
    }
  }

  if (engine::Node* list = statList.Get()) {
    ClearChildren(list);
    for (const StatData& line : cards.GetStats(id)) {
      const StatConfig& stat = config.stats[line.stat];
      StatThumbModel row;
      row.stat = line.stat;
      row.maxValue = stat.max;
      row.value = line.current;
      row.bonusDiffValue = line.upgradeBonus;
      row.boxColor = stat.color;
      row.boxDisabledColor = {0.2f, 0.2f, 0.2f, 1};
      row.boxes = stat.boxed;
      StatThumb* thumb = StatThumb::Make(list, row);
      for (const auto& [stat, old] : before) {
        if (stat == int(line.stat)) thumb->AnimateFrom(old);
      }
    }
  }

  if (auto* text = descText.Get()) text->SetText(Localization::Translate("unitDesc." + name));
  if (auto* text = findInWorld.Get()) {
    HashTable<std::string, std::string> values;
    values["world"] = Localization::Translate("world." + EnumName(definition->unlockWorld));
    text->SetText(Localization::Translate("cards.findinworld", values));
  }
}

// Serves both the upgrade and the summon button, as summoning is the upgrade from level 0 to 1.
// The order matters: old stats are read first, then the card is upgraded, and only after success
// are messages sent and the popup redrawn.
void HeroPopup::Updgrade() {
  const ResourceId* shown = model();
  if (!shown) return;
  // The hurried second tap of one upgrade pays nothing, and says so.
  if (engine::Time::time() < settledAt_) return Sound::Play(kErrorSound);
  const ResourceId id = *shown;
  UnitsData& cards = Units::Data();
  // Copied before UpgradeUnit changes the card, since GetStats gives the new values afterwards.
  std::vector<std::pair<int, double>> before;
  for (const StatData& line : cards.GetStats(id)) before.emplace_back(int(line.stat), line.current);
  // UpgradeUnit has the last word, whatever button was showing. A refusal leaves settledAt_ alone,
  // so the next tap is tried at once.
  if (!cards.UpgradeUnit(id)) {
    Sound::Play(kErrorSound);
    return;
  }
  // Starts the time in which further taps end at the check above; it is set only on success.
  settledAt_ = engine::Time::time() + kUpgradeSettleSeconds;
  Publish(RewardMessages::MSG_GLOBAL_UPDATE);
  if (cards.GetLevel(id) == 1) Publish(Units::MSG_UNLOCKED, id);
  Publish(CardMessages::MSG_UNIT_UPGRADED, id);
  PopulateFrom(before);
  PopLevel();
  Sound::Play(kUpgradeSound);
  if (auto* burst = ps.Get()) burst->Emit(kUpgradeParticles);
}

void HeroPopup::PopLevel() {
  // Held weakly, as the tween may outlast the text; a step then does nothing. At t = 0.25 the
  // added scale is half of kLevelPopScale, at 0.5 all of it, at 1 none.
  engine::Weak<engine::Text> text = levelText;
  Tween(
      [text](float t) {
        engine::Text* shown = text.Get();
        if (!shown) return;
        // Up and back, ending at rest.
        const float scale = 1 + kLevelPopScale * (t < 0.5f ? 2 * t : 2 * (1 - t));
        shown->node()->transform.localScale = {scale, scale, 1};
      },
      kLevelPopSeconds);
}

void HeroPopup::PendingUpgrade() { Sound::Play(kErrorSound); }

void HeroPopup::ToDeck() {
  const ResourceId* shown = model();
  if (!shown) return;
  const ResourceId id = *shown;
  UnitsData& cards = Units::Data();
  if (!cards.IsUnlocked(id)) return Sound::Play(kErrorSound);
  std::vector<ResourceId>& deck = DeckOf(id);
  if (std::find(deck.begin(), deck.end(), id) != deck.end()) return;
  // A leader goes into slot 0 in place of the entry there, so this branch never makes a filled
  // deck longer and isn't held to maxDeckSize.
  if (cards.IsLeader(id)) {
    if (deck.empty()) deck.push_back(id);
    else deck[0] = id;
  } else if (int(deck.size()) >= UnitsConfigInUse().maxDeckSize) {
    // With the deck full nothing is changed yet: the choice of a slot is passed to the replace
    // popup, and this method returns without sound, message or closing.
    ReplacePopupModel choice;
    choice.newUnit = id;
    for (ResourceId entry : deck) {
      // Leaders aren't offered, so a card that is no leader can't take a leader's place through
      // these slots.
      if (!cards.IsLeader(entry)) choice.slots.push_back(entry);
    }
    if (auto* manager = PopupManager::Instance()) manager->OpenPopup(kReplacePopup, choice);
    return;
  } else {
    deck.push_back(id);
  }
  Sound::Play(kToDeckSound);
  Publish(RewardMessages::MSG_GLOBAL_UPDATE);
  Close();
  // Runs after the popup has been told to close, so the lambda keeps a copy of the id and
  // publishes through Rx, using nothing of the popup.
  Delay(0).Then([id] { Rx::Publish(CardMessages::MSG_NEW_UNIT_IN_DECK, id); });
}

void HeroPopup::OpenInfoPopup() {
  const ResourceId* shown = model();
  if (!shown) return;
  UnitsConfig& config = UnitsConfigInUse();
  HeroInfoPopupModel info;
  // The rows depend only on the kind of card, spell or not, and not on the card's own stats.
  info.stats = Units::Data().IsSpell(*shown) ? config.spellStats : config.unitStats;
  if (auto* manager = PopupManager::Instance()) manager->OpenPopup(kInfoPopup, info);
}

void HeroPopup::Close() { PanelKitExtensions::CloseKitPopup(this); }

engine::Node* HeroPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "", kHeroWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<HeroPopup>();
  engine::Node* content = parts.content;
  // MakePopup gets an empty title because the heading is the card's name, which PopulateFrom
  // writes through this pointer. If the window has no "Title" node, the name is just not shown.
  if (engine::Node* heading = parts.window->Find("Title")) popup->title = heading->GetBehaviour<engine::Text>();

  auto* plate = Widgets::MakeQuad(content, "Portrait", engine::Rgba::White());
  plate->sprite = UiSkin::Picture("UI/frame_unlocked", kHeroIconPixels * 2);
  plate->raycastTarget = false;
  RectTransform::Of(plate->node())->Place({0, 1}, {0, 0}, {kPortraitSide, kPortraitSide});
  popup->avatar = UnitDetailsAvatar::Make(plate->node(), kPortraitSide);
  // The burst is made after the picture so that it is drawn over it.
  popup->ps = CardBurst::Make(plate->node());

  auto* level = Widgets::MakeLabel(content, "Level", "", kLevelTextSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  RectTransform::Of(level->node())->Place({0, 1}, {kInfoLeft, -10}, {kInfoWidth, 90});
  level->bestFit = true;
  level->wrap = false;
  popup->levelText = level;

  auto* rarityIcon = Widgets::MakeQuad(content, "RarityIcon", engine::Rgba::White());
  rarityIcon->preserveAspect = true;
  rarityIcon->raycastTarget = false;
  RectTransform::Of(rarityIcon->node())->Place({0, 1}, {kInfoLeft, -112}, {kRarityIconSide, kRarityIconSide});
  popup->rarityImage = rarityIcon;
  // Rarity colours are pale; they read on a dark pill.
  auto* pill = Widgets::MakeQuad(content, "RarityPill", engine::Rgba::White());
  pill->sprite = UiSkin::BarBackground();
  pill->type = engine::Image::Type::Sliced;
  pill->raycastTarget = false;
  RectTransform::Of(pill->node())->Place({0, 1}, {kInfoLeft + kRarityIconSide + 8, -108}, kRarityPillSize);
  auto* rarity = Widgets::MakeLabel(pill->node(), "Rarity", "", UiSkin::kLabelSize, UiSkin::kInk);
  rarity->bestFit = true;
  rarity->wrap = false;
  RectTransform::Of(rarity->node())->Stretch(12, 4, 12, 4);
  popup->rarityText = rarity;

  auto* leaderIcon = Widgets::MakePicture(content, "LeaderIcon", UiSkin::Picture("UI/leader_frame", kHeroIconPixels));
  RectTransform::Of(leaderIcon->node())->Place({0, 1}, {kInfoLeft, -182}, {kRarityIconSide, kRarityIconSide});
  auto* leaderText = Widgets::MakeLabel(content, "LeaderText", "heropopup.leader", kHeroSmallText, UiSkin::kInk,
                                        engine::TextAnchor::MiddleLeft);
  RectTransform::Of(leaderText->node())->Place({0, 1}, {kInfoLeft + kRarityIconSide + 16, -180}, {kInfoWidth - kRarityIconSide - 16, 60});
  popup->leaderMarks = {leaderIcon->node(), leaderText->node()};

  auto* info = Widgets::MakeButton(content, "Info", "heropopup.info", UiSkin::ButtonColor::Blue);
  RectTransform::Of(info->node())->Place({0, 1}, {kInfoLeft, -250}, kInfoButtonSize);

  auto* desc = Widgets::MakeLabel(content, "Description", "", kHeroSmallText, UiSkin::kInk);
  RectTransform::Of(desc->node())->Place({0.5f, 1}, {0, -kDescTop}, {kHeroContentWidth, kDescHeight});
  popup->descText = desc;

  engine::Node* stats = Widgets::MakeNode("Stats", content);
  RectTransform::Of(stats)->Place({0.5f, 1}, {0, -kStatsTop}, {StatThumb::kSize.x, kStatsHeight});
  auto* column = stats->AddBehaviour<engine::VerticalLayoutGroup>();
  column->spacing = kStatSpacing;
  column->childControlWidth = true;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  column->childForceExpandHeight = false;
  popup->statList = stats;

  engine::Node* upgrade = Widgets::MakeNode("UpgradeBlock", content);
  RectTransform::Of(upgrade)->Stretch();
  popup->upgradeBlock = upgrade;
  // Counted from the bottom, gold stands at 170, cards at 170 + 60 + 18 = 248 and the title made
  // next at 170 + 2 * 78 = 326. PriceBar sets the text field through its last argument.
  popup->heroPartsSlider = PriceBar(upgrade, "Cards", "Avatars/Part", kBarsBottom + kBarSize.y + kBarGap, popup->heroPartsText);
  popup->goldSlider = PriceBar(upgrade, "Gold", "Icons/Gold", kBarsBottom, popup->goldText);
  // What the two bars measure: the price of the next level against what is held.
  auto* barsTitle = Widgets::MakeLabel(upgrade, "PriceTitle", "", kHeroSmallText, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  RectTransform::Of(barsTitle->node())
      ->Place({0.5f, 0}, {0, kBarsBottom + 2 * (kBarSize.y + kBarGap)}, {kBarSize.x + kBarIconSide * 2, kBarTitleHeight});
  popup->priceTitle = barsTitle;

  // One entry per price button. field points at the popup's member that the loop fills, an empty
  // anchor means none is added, and ready chooses both the caption's form and the click handler.
  struct ActionLook {
    engine::Weak<engine::Node>* field;
    const char* name;
    const char* key;
    UiSkin::ButtonColor color;
    const char* anchor;
    bool ready;
  };
  const ActionLook actions[] = {
      {&popup->upgradeReadyButton, "Upgrade", "heropopup.upgrade", UiSkin::ButtonColor::Green, kUpgradeAnchor, true},
      {&popup->upgradePendingButton, "UpgradePending", "heropopup.upgrade", UiSkin::ButtonColor::Disabled, "", false},
      {&popup->summonButton, "Summon", "heropopup.summon", UiSkin::ButtonColor::Yellow, kSummonAnchor, true},
      {&popup->noSummonButton, "NoSummon", "heropopup.summon", UiSkin::ButtonColor::Disabled, "", false},
  };
  // The listeners below capture this weak handle and check it, so a click does nothing once the
  // popup is gone.
  engine::Weak<HeroPopup> self = popup;
  for (const ActionLook& look : actions) {
    auto* button = Widgets::MakeBottomButton(upgrade, look.name, "", look.color, {kActionButtonX, 0}, kActionButtonSize);
    engine::Text* caption = Widgets::AddButtonCaption(button);
    // Word and price on one line, shrunk to the button if need be.
    caption->wrap = false;
    // The button is made without text; PopulateFrom writes the caption from this key and the
    // current price, so it follows the balances.
    popup->priceCaptions_.push_back({caption, look.key, look.ready});
    *look.field = button->node();
    if (*look.anchor) Anchor::Add(button->node(), look.anchor);
    if (look.ready) button->onClick.AddListener([self] { if (self) self->Updgrade(); });
    else button->onClick.AddListener([self] { if (self) self->PendingUpgrade(); });
  }

  auto* toDeck = Widgets::MakeBottomButton(content, "ToDeck", "heropopup.todeck", UiSkin::ButtonColor::Blue,
                                           {kDeckButtonX, 0}, kDeckButtonSize);
  Anchor::Add(toDeck->node(), kToDeckAnchor);
  toDeck->onClick.AddListener([self] { if (self) self->ToDeck(); });
  popup->takeToDeck = toDeck->node();
  // Has the same place and size as the deck button, which it replaces once the card is in the
  // deck.
  auto* inDeck = Widgets::MakeNode("AlreadyInDeck", content);
  RectTransform::Of(inDeck)->Place({0.5f, 0}, {kDeckButtonX, 0}, kDeckButtonSize);
  auto* check = Widgets::MakePicture(inDeck, "Check", UiSkin::Picture("UI/check", kHeroIconPixels));
  RectTransform::Of(check->node())->Place({0, 0.5f}, {10, 0}, {70, 70});
  auto* inDeckText = Widgets::MakeLabel(inDeck, "Caption", "heropopup.indeck", UiSkin::kLabelSize, UiSkin::kInk);
  RectTransform::Of(inDeckText->node())->Stretch(80, 0, 0, 0);
  popup->alreadyInDeck = inDeck;

  engine::Node* locked = Widgets::MakeNode("LockedBlock", content);
  // Shares the area of the price bars, which works because only one of the two blocks is active at
  // a time.
  RectTransform::Of(locked)->Place({0.5f, 0}, {0, 160}, {kHeroContentWidth, 260});
  auto* lock = Widgets::MakePicture(locked, "Lock", UiSkin::Picture("UI/lock", kHeroIconPixels));
  RectTransform::Of(lock->node())->Place({0.5f, 1}, {0, -20}, {100, 100});
  auto* find = Widgets::MakeLabel(locked, "FindInWorld", "", UiSkin::kLabelSize, UiSkin::kInk);
  RectTransform::Of(find->node())->Place({0.5f, 0}, {0, 60}, {kHeroContentWidth, 120});
  popup->findInWorld = find;
  popup->lockedBlock = locked;

  info->onClick.AddListener([self] { if (self) self->OpenInfoPopup(); });
  Anchor::Add(parts.close->node(), kCloseAnchor);
  parts.close->onClick.AddListener([self] { if (self) self->Close(); });
  return parts.panel->node();
}

}  // namespace drumfield
