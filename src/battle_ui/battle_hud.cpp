/*
 * Builds the battle's HUD and keeps it in step with the fight. BattleHUD::Build() creates the
 * leader panel, enemy gauge, pause button and mana row, and each builder stores its widgets in the
 * HUD's fields. Actualize() then reads the current battle core and passes its values to those
 * widgets, while the leader's icon and health arrive separately through the leader-changed
 * message. Remembered values such as shownMana_ and shownTicks_ spare texts, pictures and ticks
 * from being set again unchanged. The hand's rows must already be on the canvas when Build() runs,
 * or they get no tutorial anchors.
 */
#include "src/battle_ui/battle_hud.h"

#include <cmath>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "src/battle_view/unit.h"
#include "src/battle/unit_data.h"
#include "src/battle/battle_core.h"
#include "src/battle/location_data.h"
#include "src/battle_ui/battle_hand_host.h"
#include "src/economy/player_resources.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/scene_loader.h"
#include "src/tutorial/anchor.h"
#include "src/ui/popup_manager.h"
#include "src/ui/toast.h"
#include "src/ui/toast_place.h"
#include "src/ui/rewards/reward_widgets.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kHudMargin = 24;
constexpr float kPortraitSize = 150;
constexpr float kPortraitInset = 14;
constexpr int kHudPicturePixels = 256;
constexpr engine::Vec2 kHealthSize{300, 44};
constexpr engine::Vec2 kPointsSize{300, 72};
constexpr engine::Vec2 kMilestoneSize{300, 40};
constexpr float kMilestoneLabelSize = 30;
constexpr float kMilestoneBackingShare = 0.6f;
constexpr float kPauseSize = 110;
// The mana row stands just above the two card rows of the hand.
constexpr float kManaRowBottom = 548;
constexpr float kManaRowHeight = 60;
constexpr float kManaCounterSize = 96;
constexpr float kManaTextSize = 52;
constexpr float kManaBoxSpacing = 8;
constexpr engine::Vec2 kManaBoxSize{92, 44};
constexpr float kManaBoxFillInset = 4;
constexpr engine::Rgba kManaCounterColor{0.22f, 0.26f, 0.8f, 1};
const char* const kHealthFill = "red";
const char* const kMilestoneFill = "yellow";
constexpr float kTickWidth = 4;
constexpr engine::Rgba kTickColor{0.17f, 0.13f, 0.21f, 0.85f};

// The reason a card was turned down shows just above the mana row.
constexpr engine::Vec2 kToastSize{640, 96};
// 548 + 60 + 40 = 648, which leaves a gap of 40 above the mana row.
constexpr float kToastBottom = kManaRowBottom + kManaRowHeight + 40;
constexpr float kToastTextInset = 36;

const char* const kHealthAnchor = "leaderHealth";
const char* const kHeroBarAnchor = "heroBar";
const char* const kSpellBarAnchor = "spellBar";
const char* const kManaAnchor = "allMana";
const char* const kMilestoneAnchor = "milestone";
const char* const kPointsAnchor = "battlePoints";
const char* const kPointsLabelKey = "battle.points";
// The points label stands under the bar's plate, right of its icon.
constexpr float kPointsLabelShift = 0.5f;
constexpr float kPointsBackingShare = 0.7f;
// The hand's rows, built before the HUD.
const char* const kSpawnRowName = "SpawnList";
const char* const kSpellRowName = "SpellList";

// The anchor doubles as the pivot, so `position` is the distance between matching corners. From
// the top left {0, 1}, inward is positive x and negative y; from the top right {1, 1}, both are
// negative.
engine::RectTransform* PlaceHudNode(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  auto* rt = engine::RectTransform::Of(node);
  rt->SetAnchors(anchor, anchor);
  rt->pivot = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

// A read-only gauge: a slider without its knob that follows its target smoothly.
SmoothSlider* MakeHudGauge(engine::Node* parent, const std::string& name, const std::string& fill) {
  // The slider is what is drawn, while the returned SmoothSlider holds the target in `value`.
  // Callers set the target; writing to the slider directly skips the smooth movement.
  engine::Slider* slider = Widgets::MakeSlider(parent, name);
  slider->interactable = false;
  if (engine::Node* knob = slider->node()->Find("Handle Slide Area")) knob->SetActive(false);
  if (auto* fillRect = slider->fillRect.Get()) {
    if (auto* image = fillRect->node()->GetBehaviour<engine::Image>()) image->sprite = UiSkin::BarFill(fill);
  }
  return slider->node()->AddBehaviour<SmoothSlider>();
}

// One box of the mana row, used as a template by BuildManaRow(). The entry hands back and fill to
// the ObjectSlider, which has no other link to them here.
engine::Node* BuildManaBox(engine::Node* parent) {
  engine::Node* box = Widgets::MakeNode("ManaBox", parent);
  engine::RectTransform::Of(box)->sizeDelta = kManaBoxSize;
  auto* entry = box->AddBehaviour<ObjectSliderEntry>();
  engine::Image* back = Widgets::MakeQuad(box, "Back", BattleHUD::kBoxDisabledColor);
  engine::RectTransform::Of(back->node())->Stretch();
  engine::Image* fill = Widgets::MakeQuad(box, "Fill", BattleHUD::kBoxColor);
  engine::RectTransform::Of(fill->node())->Stretch(kManaBoxFillInset, kManaBoxFillInset, kManaBoxFillInset, kManaBoxFillInset);
  // A filled image can be drawn in part, from one side to the other, so a box can show a fraction
  // of a mana point.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  back->raycastTarget = fill->raycastTarget = false;
  entry->back = back;
  entry->fill = fill;
  return box;
}

void BuildLeaderPanel(engine::Node* root, BattleHUD& hud) {
  engine::Node* portrait = Widgets::MakeNode("LeaderPortrait", root);
  PlaceHudNode(portrait, {0, 1}, {kHudMargin, -kHudMargin}, {kPortraitSize, kPortraitSize});
  auto* frame = portrait->AddBehaviour<engine::Image>();
  frame->sprite = UiSkin::Picture("UI/leader_frame", kHudPicturePixels);
  frame->preserveAspect = true;
  frame->raycastTarget = false;
  engine::Node* iconNode = Widgets::MakeNode("Icon", portrait);
  engine::RectTransform::Of(iconNode)->Stretch(kPortraitInset, kPortraitInset, kPortraitInset, kPortraitInset);
  auto* icon = iconNode->AddBehaviour<engine::Image>();
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  hud.leaderIcon = icon;

  // 24 * 1.5 + 150 = 186: the margin, the portrait and a gap of 12.
  const float besidePortrait = kHudMargin * 1.5f + kPortraitSize;
  SmoothSlider* health = MakeHudGauge(root, "LeaderHealth", kHealthFill);
  PlaceHudNode(health->node(), {0, 1}, {besidePortrait, -kHudMargin * 1.5f}, kHealthSize);
  Anchor::Add(health->node(), kHealthAnchor);
  hud.leaderHealth = health;

  // The points bar says what it counts, in the look of the enemies' gauge.
  const float labelHeight = kMilestoneLabelSize * 1.3f;
  engine::Node* panel = Widgets::MakeNode("BattlePointsPanel", root);
  // Health takes the space from 36 to 80 below the top edge, and the panel starts at 104, which
  // leaves 24 between them. Its height is 72 for the bar plus 39 for the label.
  PlaceHudNode(panel, {0, 1}, {besidePortrait, -kHudMargin * 2.5f - kHealthSize.y},
               {kPointsSize.x, kPointsSize.y + labelHeight});
  ResourceBar* points = RewardWidgets::MakeResourceBar(panel, "BattlePoints", ResourceId::BattlePoints, kPointsSize);
  PlaceHudNode(points->node(), {0, 1}, {0, 0}, kPointsSize);
  engine::Image* backing = Widgets::MakeQuad(panel, "LabelBacking", engine::Rgba::White());
  backing->sprite = UiSkin::BarBackground();
  backing->raycastTarget = false;
  // The shift is half the bar's height, 36, to the right of the middle. The backing is made before
  // the label so that the text is drawn over it.
  PlaceHudNode(backing->node(), {0.5f, 0}, {kPointsSize.y * kPointsLabelShift, 0},
               {kPointsSize.x * kPointsBackingShare, labelHeight});
  engine::Text* label = Widgets::MakeLabel(panel, "Label", kPointsLabelKey, kMilestoneLabelSize, UiSkin::kLightText);
  PlaceHudNode(label->node(), {0.5f, 0}, {kPointsSize.y * kPointsLabelShift, 0}, {kPointsSize.x, labelHeight});
  Anchor::Add(panel, kPointsAnchor);
  hud.battlePoints = points;
}

// One step of the enemy-progress gauge: a divider at its right edge.
engine::Node* BuildMilestoneTick(engine::Node* parent) {
  engine::Node* cell = Widgets::MakeNode("Tick", parent);
  engine::Image* line = Widgets::MakeQuad(cell, "Line", kTickColor);
  line->raycastTarget = false;
  auto* rt = engine::RectTransform::Of(line->node());
  // Anchored along the cell's whole right edge, the line takes its height from the cell; the 0 in
  // sizeDelta adds nothing to it.
  rt->SetAnchors({1, 0}, {1, 1});
  rt->pivot = {1, 0.5f};
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {kTickWidth, 0};
  return cell;
}

void AddMilestoneTicks(engine::Node* gauge, BattleHUD& hud) {
  engine::Node* row = Widgets::MakeNode("Ticks", gauge);
  engine::RectTransform::Of(row)->Stretch();
  auto* layout = row->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = 0;
  // Unlike the mana boxes, the ticks are sized by the group, which shares the gauge's width
  // equally: with 5 enemies on a width of 300, a divider stands every 60.
  layout->childControlWidth = layout->childControlHeight = true;
  layout->childForceExpandWidth = layout->childForceExpandHeight = true;
  auto* ticks = row->AddBehaviour<Ticks>();
  // Set from the battle's enemy count on the first refresh.
  ticks->count = 0;
  // A template is code, made once; it holds no state of a game.
  static engine::ObjectTemplate tickTemplate = engine::Templates::Make("MilestoneTick", BuildMilestoneTick);
  ticks->tickTemplate = tickTemplate;
  hud.enemyTicks = ticks;
}

void BuildMilestone(engine::Node* root, BattleHUD& hud) {
  engine::Node* milestone = Widgets::MakeNode("Milestone", root);
  // 24 * 2 + 110 = 158 from the right edge clears the pause button and leaves a margin between the
  // two. The height of 82 holds the label's 39 at the top and the gauge's 40 at the bottom.
  PlaceHudNode(milestone, {1, 1}, {-(kHudMargin * 2 + kPauseSize), -kHudMargin * 1.5f},
               {kMilestoneSize.x, kMilestoneSize.y + kMilestoneLabelSize * 1.4f});
  // A dark backing keeps the light label readable on snow and ice.
  engine::Image* backing = Widgets::MakeQuad(milestone, "LabelBacking", engine::Rgba::White());
  backing->sprite = UiSkin::BarBackground();
  backing->raycastTarget = false;
  PlaceHudNode(backing->node(), {0.5f, 1}, {0, 0}, {kMilestoneSize.x * kMilestoneBackingShare, kMilestoneLabelSize * 1.3f});
  engine::Text* label = Widgets::MakeLabel(milestone, "Label", "battle.enemies", kMilestoneLabelSize, UiSkin::kLightText);
  PlaceHudNode(label->node(), {0.5f, 1}, {0, 0}, {kMilestoneSize.x, kMilestoneLabelSize * 1.3f});
  SmoothSlider* gauge = MakeHudGauge(milestone, "Progress", kMilestoneFill);
  PlaceHudNode(gauge->node(), {0.5f, 0}, {0, 0}, kMilestoneSize);
  AddMilestoneTicks(gauge->node(), hud);
  Anchor::Add(milestone, kMilestoneAnchor);
  hud.geoSlider = gauge;
}

void BuildPauseButton(engine::Node* root, BattleHUD& hud) {
  engine::Button* pause = Widgets::MakeIconButton(root, "Pause", UiSkin::Picture("UI/pause", kHudPicturePixels));
  PlaceHudNode(pause->node(), {1, 1}, {-kHudMargin, -kHudMargin}, {kPauseSize, kPauseSize});
  // The button's listener holds a weak link, so a click that arrives after the HUD is gone does
  // nothing.
  engine::Weak<BattleHUD> self = &hud;
  pause->onClick.AddListener([self] {
    if (self) self->Pause();
  });
}

void BuildManaRow(engine::Node* root, BattleHUD& hud) {
  engine::Node* row = Widgets::MakeNode("Mana", root);
  auto* rt = engine::RectTransform::Of(row);
  rt->SetAnchors({0, 0}, {1, 0});
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, kManaRowBottom};
  // With anchors spanning the canvas, the width is relative: -48 leaves 24 free on either side.
  rt->sizeDelta = {-2 * kHudMargin, kManaRowHeight};

  engine::Image* counterBack = Widgets::MakeQuad(row, "Counter", kManaCounterColor);
  counterBack->sprite = UiSkin::Picture("Icons/Mana", kHudPicturePixels);
  // White leaves the picture's own colours as they are; the quad's blue would tint it.
  counterBack->color = engine::Rgba::White();
  counterBack->preserveAspect = true;
  // At 96 the counter is taller than its row of 60. Centred on the row, it stands out by 18 above
  // and below.
  PlaceHudNode(counterBack->node(), {0, 0.5f}, {0, 0}, {kManaCounterSize, kManaCounterSize});
  engine::Text* counter = Widgets::MakeLabel(counterBack->node(), "Value", "", kManaTextSize, UiSkin::kLightText);
  counter->wrap = false;
  engine::RectTransform::Of(counter->node())->Stretch();
  hud.manaCounter = counter;

  engine::Node* boxes = Widgets::MakeNode("Boxes", row);
  // Boxes start 120 from the row's left edge, past the counter and a margin. Eight of them take 8
  // * 92 + 7 * 8 = 792.
  engine::RectTransform::Of(boxes)->Stretch(kManaCounterSize + kHudMargin, 0, 0, 0);
  auto* layout = boxes->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kManaBoxSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  auto* slider = boxes->AddBehaviour<ObjectSlider>();
  slider->boxTemplate = engine::Templates::Make("ManaBox", BuildManaBox, &typeid(ObjectSliderEntry));
  Anchor::Add(boxes, kManaAnchor);
  hud.objectSlider = slider;
}

}  // namespace

void BattleHUD::Awake() {
  RegisterInstance();
  Subscribe(Unit::MSG_LEADER_CHANGED, [this](const std::any& data) {
    // any_cast on a pointer gives null instead of throwing when the message holds another type.
    // The sender must pass exactly a UnitData*; a const UnitData* would be ignored, as is a null
    // leader.
    if (auto* leader = std::any_cast<UnitData*>(&data); leader && *leader) ActualizeLeader(**leader);
  });
}

void BattleHUD::OnDestroy() { ReleaseInstance(); }

void BattleHUD::Pause() {
  // Without a popup manager the request is dropped, here and in Resume().
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(kPausePopup);
}

void BattleHUD::Resume() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ClosePopup();
}

void BattleHUD::Retreat() { SceneLoader::LoadScene(kRetreatScene); }

// Truncated, not rounded: 3.9 shows as 3, so a point appears once it is complete.
std::string BattleHUD::ManaText(float mana) { return std::to_string(int(std::trunc(mana))); }

// Gives the upper end of the points bar: the points already won plus maximum attack times maximum
// defense of each enemy in the list. With 10 won and enemies of 3 by 2 and 4 by 5, that is 10 + 6
// + 20 = 36.
double BattleHUD::PointsAtStake(const LocationData& location, double won) {
  double stake = won;
  for (const UnitData* ud : location.units) {
    if (ud && ud->teamID == kEnemyTeam) stake += ud->GetMaxStat(StatId::Attack) * ud->GetMaxStat(StatId::Defense);
  }
  return stake;
}

void BattleHUD::ActualizeLeader(const UnitData& ud) {
  if (auto* icon = leaderIcon.Get()) {
    // The sprite is loaded again only when the leader's unit changes, since this method also runs
    // for mere changes of health.
    if (ud.resourceId != shownIcon_) {
      icon->sprite = AssetDB::LoadSprite("Avatars/" + ResourceIdName(ud.resourceId));
      shownIcon_ = ud.resourceId;
    }
  }
  auto* health = leaderHealth.Get();
  if (!health) return;
  const double max = ud.GetMaxStat(StatId::Health);
  // Health is shown as a share, 30 of 40 as 0.75. A maximum of 0 gives an empty bar instead of a
  // division by zero.
  health->value = max > 0 ? float(ud.GetStat(StatId::Health) / max) : 0;
  // The first sight of the leader shows its health as it stands, not a bar filling up.
  if (!leaderShown_) {
    // Moving the slider to its target at once leaves the smooth movement nothing to do. Later
    // changes set the target alone and are followed gradually.
    if (auto* slider = health->GetBehaviour<engine::Slider>()) slider->SetValueWithoutNotify(health->value);
    leaderShown_ = true;
  }
}

void BattleHUD::Actualize() {
  // Everything shown is the battle core's answer.
  BattleCore* core = BattleHandHost::CurrentCore();
  // Outside a battle the widgets keep what they last showed.
  if (!core) return;
  const LocationData& location = core->Location();
  if (auto* gauge = geoSlider.Get()) {
    // A won battle has beaten every enemy that counts, whatever else stands.
    const bool won = core->GetStatus() == BattleCore::Status::Won;
    // With no enemies counted and no win yet, the gauge stays at 0 whatever EnemyProgress() would
    // answer.
    gauge->value = won ? 1 : location.enemies > 0 ? core->EnemyProgress() : 0;
    if (won) gauge->speed = kWonGaugeSpeed;
  }
  // Ticks are rebuilt when the enemy count changes, not on each refresh, which can come every
  // frame.
  if (auto* ticks = enemyTicks.Get(); ticks && location.enemies != shownTicks_) {
    shownTicks_ = location.enemies;
    // Kept in `count` too, for the ticks' own start, which may come later.
    ticks->count = location.enemies;
    ticks->SetTicks(location.enemies);
  }
  if (auto* bar = battlePoints.Get()) {
    const double stake = PointsAtStake(location, PlayerResources::Data()[ResourceId::BattlePoints]);
    // The stake is worked out on each call, but the bar is updated here only when it differs from
    // the present maximum.
    if (bar->max != stake) {
      bar->max = stake;
      bar->UpdateValue();
    }
  }
  const float mana = core->GetMana();
  // Compared as whole points, so the text is set when 3.9 becomes 4.0 and not for the fractions
  // gained in between.
  if (auto* counter = manaCounter.Get(); counter && int(std::trunc(mana)) != shownMana_) {
    shownMana_ = int(std::trunc(mana));
    counter->SetText(ManaText(mana));
  }
  if (auto* slider = objectSlider.Get()) {
    ObjectSliderModel boxes;
    boxes.boxColor = kBoxColor;
    boxes.halfedColor = kHalfedColor;
    boxes.boxDisabledColor = kBoxDisabledColor;
    boxes.max = int32_t(core->GetMaxMana());
    // Boxes get the mana with its fraction, unlike the counter, so a point still filling can be
    // shown.
    boxes.value = mana;
    slider->Populate(boxes);
  }
}

bool BattleHUD::EnemyGaugeSettled() const {
  const SmoothSlider* gauge = geoSlider.Get();
  const auto* slider = gauge ? gauge->GetBehaviour<engine::Slider>() : nullptr;
  // Compares the drawn position with the target, within kGaugeSettled. A missing gauge or slider
  // counts as settled, so code that waits for this is not held up by a gauge that does not exist.
  return !slider || std::fabs(slider->value() - gauge->value) <= kGaugeSettled;
}

void BattleHUD::SettleEnemyGauge() {
  SmoothSlider* gauge = geoSlider.Get();
  // Jumps the drawn value to the target, ending the smooth movement that EnemyGaugeSettled()
  // reports on.
  if (auto* slider = gauge ? gauge->GetBehaviour<engine::Slider>() : nullptr) slider->SetValue(gauge->value);
}

BattleHUD* BattleHUD::Build(engine::Node* canvas) {
  engine::Node* root = Widgets::MakeNode("BattleHUD", canvas);
  engine::RectTransform::Of(root)->Stretch();
  // The behaviour is added before the parts, because the builders below write their widgets into
  // its fields.
  auto* hud = root->AddBehaviour<BattleHUD>();
  BuildLeaderPanel(root, *hud);
  BuildMilestone(root, *hud);
  BuildPauseButton(root, *hud);
  BuildManaRow(root, *hud);
  ToastPlace::Build(root, {kToastSize, kToastBottom, kToastTextInset, 0});
  // The tutorial points at the hand's rows by these names.
  if (engine::Node* heroes = canvas->Find(kSpawnRowName)) Anchor::Add(heroes, kHeroBarAnchor);
  if (engine::Node* spells = canvas->Find(kSpellRowName)) Anchor::Add(spells, kSpellBarAnchor);
  return hud;
}

}  // namespace drumfield
