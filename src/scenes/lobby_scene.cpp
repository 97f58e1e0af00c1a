/*
 * Builds the lobby scene: a camera over the world map, and a canvas with the header, the balances,
 * the section screens, the bottom bar and the popups. The builders create nodes and hand pointers
 * to them to the behaviours that run the lobby afterwards. The map's camera, pointer and level map
 * share one target node, and its water tiles and wave behaviour share one material kept in the
 * game's context. The templates have to be registered before the scene is built, and the lobby
 * behaviour has to exist before the header that fills its fields.
 */
#include "src/scenes/lobby_scene.h"

#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/battle_popup.h"
#include "src/campaign/level_map.h"
#include "src/campaign/level_map_pointer.h"
#include "src/campaign/lobby.h"
#include "src/campaign/map_lens.h"
#include "src/campaign/energy_refill_timer.h"
#include "src/campaign/water_wave.h"
#include "src/campaign/world_cell_canvas.h"
#include "src/campaign/world_map_popup.h"
#include "src/cards/card_screens.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/game_root.h"
#include "src/scenes/lobby_settings.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/attention_mark.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/rewards/reward_widgets.h"
#include "src/ui/glory/glory_path_brief_block.h"
#include "src/ui/glory/glory_path_menu.h"
#include "src/ui/shop/shop_menu.h"
#include "src/ui/shop/shop_popup.h"
#include "src/services/monetization.h"

namespace drumfield {
namespace {

using engine::Node;
using engine::RectTransform;
using engine::Vec2;

// The map camera: how much of the world a portrait screen shows across, and
// where the follow point sits on it (a little below the middle, under the header).
// A 9:16 screen 22 units tall is 22 × 9 / 16 across; this is half of that.
constexpr float kMapViewHalfWidth = 11.0f * 9 / 16;
constexpr float kMapFocusOnScreen = 0.56f;
constexpr float kMapCameraDistance = 10;
constexpr engine::Rgba kSeaColor{0.23f, 0.54f, 0.82f, 1};
// Where a new player's view starts: the first cells at the bottom of the view.
constexpr engine::Vec3 kFirstView{0.64f, 4.2f, 0};
// Sorting orders around MakeWorldSprite's default of 0: the water at -1 lies beneath such sprites,
// the markers at 10 above them.
constexpr int kMarkerOrder = 10;
constexpr int kWaterLayer = -1;

constexpr float kTopBarHeight = 210;
constexpr float kCounterWidth = 262;
constexpr float kCounterHeight = 92;
constexpr float kCounterLeft = 40;
constexpr float kCounterGap = 30;
// The refill time sits inside the bar, under the energy counter.
constexpr float kEnergyTimeBottom = 6;
// The time's box spans 6 to 50 above the bar's bottom edge. A counter 92 high, centred in the bar
// of 210, begins at 59, so the two stay apart until this height passes 53.
constexpr float kEnergyTimeHeight = 44;
// Leaves 10 units between the top bar, 210 high, and the header.
constexpr float kHeaderTop = 220;
constexpr Vec2 kHeaderSize{1020, 200};
constexpr float kBottomBarHeight = 250;
constexpr float kGloryBriefWidth = 560;
constexpr float kGloryBriefHeight = 80;
constexpr const char* kShopGiftPlacement = "shop_gift";
constexpr float kBottomButtonWidth = 204;
constexpr float kBottomIcon = 124;
constexpr float kCaptionMargin = 12;
constexpr float kLockIcon = 76;
// Opaque: the map's hidden rows would otherwise show through behind the counters.
constexpr engine::Rgba kBarColor{0.17f, 0.13f, 0.24f, 1};
constexpr engine::Rgba kActiveColor{1.0f, 0.84f, 0.3f, 1};

Node* MakeWorldSprite(Node* parent, const std::string& name, const std::string& picture, int order = 0) {
  Node* node = Node::Create(name, parent);
  auto* renderer = node->AddBehaviour<engine::SpriteRenderer>();
  renderer->sprite = AssetDB::LoadSprite(picture);
  renderer->sortingOrder = order;
  return node;
}

// Water shares one material in each game, so one behaviour moves the whole sea.
struct SharedWater {
  // Empty until WaterMaterial is first called in a game.
  engine::MaterialPtr material;
};

engine::MaterialPtr WaterMaterial() {
  // Held by reference, so the material made below stays in the game's context and later calls
  // return that same one. A copy here would give each caller its own, and the tiles would no
  // longer move together.
  engine::MaterialPtr& material = GameContext::Current().Get<SharedWater>().material;
  if (!material) {
    material = std::make_shared<engine::Material>();
    material->name = "water";
  }
  return material;
}

Node* BuildWater(Node* parent) {
  Node* root = Node::Create(LevelMap::kWaterNode, parent);
  Node* picture = MakeWorldSprite(root, "Picture", "World/water", kWaterLayer);
  picture->transform.localPosition = {0, LevelMapGrid::kPictureLift, 0};
  // The tile draws with the shared material, the same pointer that the wave behaviour on the
  // camera's node receives.
  picture->GetBehaviour<engine::SpriteRenderer>()->material = WaterMaterial();
  return root;
}

Node* BuildCellMarker(Node* parent) {
  Node* root = Node::Create("WorldCellCanvas", parent);
  auto* marker = root->AddBehaviour<WorldCellCanvas>();
  Node* badge = MakeWorldSprite(root, "Badge", "World/cell_marker", kMarkerOrder);
  // The same lift as the water's picture, so a badge and a water tile on the same cell line up.
  badge->transform.localPosition = {0, LevelMapGrid::kPictureLift, 0};
  marker->badge = badge;
  return root;
}

// Creates the target first, because the camera's follow, the pointer and the level map all take
// it: that one node is the point the view is centred on. The camera is fully set up before the map
// node is made, since the map takes its follow as well.
void BuildMap() {
  Node* target = Node::Create("MapTarget");
  target->transform.localPosition = kFirstView;

  Node* rig = Node::Create("MapCamera");
  auto* camera = rig->AddBehaviour<engine::Camera>();
  camera->backgroundColor = kSeaColor;
  auto* follow = rig->AddBehaviour<engine::CameraFollow>();
  follow->target = target;
  follow->distance = kMapCameraDistance;
  auto* lens = rig->AddBehaviour<MapLens>();
  lens->halfWidth = kMapViewHalfWidth;
  lens->focusFromTop = kMapFocusOnScreen;
  lens->camera = camera;
  lens->follow = follow;
  // The order of these three steps matters: the size follows from the wanted width and the screen,
  // the focus from that size, and the snap then uses both. On a 9:16 screen a half width of 6.1875
  // corresponds to a half height of 11.
  camera->orthographicSize = MapLens::HalfHeightFor(kMapViewHalfWidth, camera->screenSize());
  follow->screenY = lens->FocusFor(camera->orthographicSize);
  follow->SnapToTarget();
  auto* pointer = rig->AddBehaviour<LevelMapPointer>();
  pointer->cam = camera;
  pointer->target = target;

  Node* mapNode = Node::Create("LevelMap");
  auto* map = mapNode->AddBehaviour<LevelMap>();
  map->target = target;
  map->vc = follow;
  map->greyMaterial = std::make_shared<engine::Material>();
  map->greyMaterial->name = "grey";
  // Apart from its name, this is the one setting in which the grey material differs from the
  // colour one.
  map->greyMaterial->grayscale = true;
  map->colorMaterial = std::make_shared<engine::Material>();
  map->colorMaterial->name = "color";
  // Has to be made before the wave behaviour below gets its list, which takes the pointer as it
  // stands at that moment.
  map->wavyMeterial = std::make_shared<engine::Material>();
  map->wavyMeterial->name = "wavy";
  // Found by name, so RegisterLobbyTemplates must have run before this scene is built. Its builder
  // is BuildWater, which gives each tile the shared material.
  map->waterTemplate = engine::Templates::Find("World/water");
  // The sea lives on the camera's node, which the map's rebuilds leave alone.
  rig->AddBehaviour<WaterWave>()->materials = {WaterMaterial(), map->wavyMeterial};
}

// One balance of the top bar: the reward views' bar, so chest items and
// battle rewards fly into it.
ResourceBar* Counter(Node* bar, const std::string& name, ResourceId resource, float left) {
  ResourceBar* counter = RewardWidgets::MakeResourceBar(bar, name, resource, {kCounterWidth, kCounterHeight});
  auto* rect = RectTransform::Of(counter->node());
  // Anchor and pivot both sit on the left edge at mid height, so `left` is the gap between the
  // bar's left edge and the counter's, whatever the width of the screen.
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->pivot = {0, 0.5f};
  rect->anchoredPosition = {left, 0};
  // Scripts and hints find a counter by its resource ("counter.Gold").
  Anchor::Add(counter->node(), "counter." + ResourceIdName(resource));
  return counter;
}

void BuildTopBar(Node* canvas) {
  auto* bar = Widgets::MakeQuad(canvas, "TopBar", kBarColor);
  auto* rect = RectTransform::Of(bar->node());
  rect->SetAnchors({0, 1}, {1, 1});
  rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, 0};
  // The anchors already span the canvas from side to side and the width here is added to that, so
  // 0 means exactly as wide as the canvas.
  rect->sizeDelta = {0, kTopBarHeight};
  Counter(bar->node(), "Gold", ResourceId::Gold, kCounterLeft);
  Counter(bar->node(), "Gems", ResourceId::Gem, kCounterLeft + kCounterWidth + kCounterGap);
  // Each step is 262 + 30 = 292, so the counters start at 40, 332 and 624, and the last one ends
  // at 886. The energy time below repeats this third position and has to move with it.
  Counter(bar->node(), "Energy", ResourceId::Energy, kCounterLeft + 2 * (kCounterWidth + kCounterGap));
  auto* time = Widgets::MakeLabel(bar->node(), "EnergyTime", "", UiSkin::kSmallTextSize, UiSkin::kLightText);
  auto* timeRect = RectTransform::Of(time->node());
  timeRect->SetAnchors({0, 0}, {0, 0});
  timeRect->pivot = {0, 0};
  timeRect->anchoredPosition = {kCounterLeft + 2 * (kCounterWidth + kCounterGap), kEnergyTimeBottom};
  timeRect->sizeDelta = {kCounterWidth, kEnergyTimeHeight};
  bar->node()->AddBehaviour<EnergyRefillTimer>()->energyTime = time;
}

// Fills the lobby's title, slider, progress and glory path fields as it goes. The returned node
// becomes the body of the Battle section in BuildBottomBar, so it is hidden and shown like the
// other sections' screens.
Node* BuildHeader(Node* canvas, Lobby& lobby) {
  Node* header = Widgets::MakeNode("Header", canvas);
  RectTransform::Of(header)->Place({0.5f, 1}, {0, -kHeaderTop}, kHeaderSize);
  auto* frame = Widgets::MakePanelFrame(header, "Frame");
  RectTransform::Of(frame->node())->Stretch();

  auto* title = Widgets::MakeLabel(header, "WorldTitle", "", UiSkin::kTitleSize, UiSkin::kInk,
                                   engine::TextAnchor::MiddleLeft);
  // The title's box ends above the progress bar's, so neither covers the other.
  RectTransform::Of(title->node())->Place({0, 1}, {44, -20}, {640, 86});
  lobby.currentWorldTitle = title;

  auto* barBack = Widgets::MakeQuad(header, "Progress", engine::Rgba::White());
  barBack->sprite = UiSkin::BarBackground();
  barBack->type = engine::Image::Type::Sliced;
  barBack->raycastTarget = false;
  // Spans 36 to 92 above the header's bottom edge. The title, 86 high and 20 below the top of a
  // header of 200, ends at 94, so only 2 units part them.
  RectTransform::Of(barBack->node())->Place({0, 0}, {44, 36}, {620, 56});
  auto* fill = Widgets::MakeQuad(barBack->node(), "Fill", engine::Rgba::White());
  fill->sprite = UiSkin::BarFill();
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  RectTransform::Of(fill->node())->Stretch(5, 5, 5, 5);
  lobby.currentWorldSlider = fill;
  auto* progress = Widgets::MakeLabel(barBack->node(), "Count", "", UiSkin::kSmallTextSize, UiSkin::kLightText);
  RectTransform::Of(progress->node())->Stretch();
  lobby.currentWorldProgressText = progress;

  // The glory path's summary hangs under the header; a tap opens the track.
  Node* glory = Widgets::MakeNode("BriefGloryPath", header);
  // The box's lower edge lies 80 + 8 = 88 below the header's, which leaves a gap of 8 between the
  // header and the summary.
  RectTransform::Of(glory)->Place({0, 0}, {44, -kGloryBriefHeight - 8}, {kGloryBriefWidth, kGloryBriefHeight});
  GloryPathBriefBlock::BuildOn(glory);
  glory->AddBehaviour<PathOfGloryBrief>();
  if (Node* plate = glory->Find("Bar")) RectTransform::Of(plate)->Stretch(10, 4, 10, 4);
  // A plate of its own, so the bar reads as part of the header over the map.
  auto* gloryTap = glory->AddBehaviour<engine::Image>();
  gloryTap->sprite = UiSkin::ToastFrame();
  gloryTap->type = engine::Image::Type::Sliced;
  auto* gloryButton = glory->AddBehaviour<engine::Button>();
  lobby.briefGloryPath = glory;

  auto* worlds = Widgets::MakeButton(header, "WorldsButton", "lobby.worlds", UiSkin::ButtonColor::Blue);
  RectTransform::Of(worlds->node())->Place({1, 0.5f}, {-36, 0}, {240, 120});
  // The listeners hold the lobby weakly and test it when called, so a tap that arrives after the
  // lobby is gone does nothing.
  engine::Weak<Lobby> self = &lobby;
  worlds->onClick.AddListener([self] { if (self) self->OpenMap(); });
  gloryButton->onClick.AddListener([self] { if (self) self->OpenGloryPath(); });
  Anchor::Add(worlds->node(), "worlds");
  return header;
}

Node* LobbySectionFrame(Node* canvas, const std::string& name) {
  Node* body = Widgets::MakeNode(name, canvas);
  // Keeps 250 free at the bottom and 210 at the top for the two bars: on a canvas 1920 high the
  // screen gets 1460. A change to either bar's height carries over here through the constants.
  RectTransform::Of(body)->Stretch(0, kBottomBarHeight, 0, kTopBarHeight);
  auto* back = Widgets::MakeQuad(body, "Backdrop", UiSkin::kParchment);
  RectTransform::Of(back->node())->Stretch();
  auto* frame = Widgets::MakePanelFrame(body, "Frame");
  RectTransform::Of(frame->node())->Stretch(30, 30, 30, 30);
  return body;
}

Node* LobbyShopBody(Node* canvas, const std::string& titleKey) {
  Node* body = LobbySectionFrame(canvas, "ShopSection");
  ShopMenu* menu = ShopMenu::Build(body, titleKey);
  menu->anchorOfOpening = [](const std::any& opening) -> std::optional<ResourceId> {
    // The pointer form of any_cast gives null instead of throwing, so an opening that is empty or
    // holds another type simply has no anchor.
    const auto* m = std::any_cast<MenuSectionOpening>(&opening);
    return m ? m->anchorEntity : std::nullopt;
  };
  return body;
}

Node* LobbyRewardsBody(Node* canvas, const std::string& titleKey) {
  Node* body = LobbySectionFrame(canvas, "RewardsSection");
  GloryPathMenu::Build(body, titleKey);
  return body;
}

// Chooses the screen by its node name, which BuildBottomBar forms as the table's name plus
// "Section". Renaming "Shop" or "Rewards" in that table alone would bring up the plain title and
// "lobby.soon" label that the remaining names get.
Node* SectionBody(Node* canvas, const std::string& name, const std::string& titleKey) {
  if (name == "ShopSection") return LobbyShopBody(canvas, titleKey);
  if (name == "RewardsSection") return LobbyRewardsBody(canvas, titleKey);
  Node* body = LobbySectionFrame(canvas, name);
  auto* title = Widgets::MakeLabel(body, "Title", titleKey, UiSkin::kTitleSize * 1.2f, UiSkin::kInk);
  RectTransform::Of(title->node())->Place({0.5f, 1}, {0, -130}, {900, 120});
  auto* soon = Widgets::MakeLabel(body, "Soon", "lobby.soon", UiSkin::kLabelSize, UiSkin::kInk);
  RectTransform::Of(soon->node())->Place({0.5f, 0.5f}, {0, 0}, {900, 100});
  return body;
}

// One button of the bottom bar and its screen. The name is the stem of both node names: "Shop"
// gives "ShopSection" and "ShopButton". An empty anchor or attention text means the button gets
// none; neither may be null, as its first character is read.
struct SectionLook {
  MenuSection section;
  const char* name;
  const char* icon;
  const char* captionKey;
  const char* anchor;
  const char* attention;
};

void BuildBottomBar(Node* canvas, Node* battleBody) {
  static const SectionLook looks[] = {
      {MenuSection::Shop, "Shop", "UI/menu_shop", "lobby.shop", "shop", ""},
      {MenuSection::Cards, "Cards", "UI/menu_cards", "lobby.cards", "cards", "cards"},
      {MenuSection::Battle, "Battle", "UI/menu_battle", "lobby.battle", "map", ""},
      {MenuSection::Spells, "Spells", "UI/menu_spells", "lobby.spells", "", ""},
      {MenuSection::Rewards, "Rewards", "UI/menu_rewards", "lobby.rewards", "glorypath", "glorypath"},
  };
  // Runs parallel to the table: the button loop pairs bodies[i] with looks[i], so each entry must
  // add exactly one body. The Battle entry adds the header it was given instead of building a
  // screen.
  std::vector<Node*> bodies;
  for (const SectionLook& look : looks) {
    bodies.push_back(look.section == MenuSection::Battle ? battleBody
                                                         : SectionBody(canvas, std::string(look.name) + "Section", look.captionKey));
  }

  auto* bar = Widgets::MakeQuad(canvas, "BottomBar", kBarColor);
  auto* rect = RectTransform::Of(bar->node());
  rect->SetAnchors({0, 0}, {1, 0});
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, kBottomBarHeight};
  // Puts the third of five buttons in the middle: with a step of 204 + 8 = 212 the offsets are
  // -424, -212, 0, 212 and 424. The factor of 2 is half of the four steps between five buttons and
  // has to change with the size of the table.
  const float start = -2 * (kBottomButtonWidth + 8);
  for (size_t i = 0; i < std::size(looks); ++i) {
    const SectionLook& look = looks[i];
    Node* node = Widgets::MakeNode(std::string(look.name) + "Button", bar->node());
    RectTransform::Of(node)->Place({0.5f, 0.5f}, {start + float(i) * (kBottomButtonWidth + 8), 0},
                                   {kBottomButtonWidth, kBottomBarHeight - 20});
    auto* glow = Widgets::MakeQuad(node, "ActiveFrame", kActiveColor);
    glow->sprite = UiSkin::Button(UiSkin::ButtonColor::Yellow);
    glow->type = engine::Image::Type::Sliced;
    glow->raycastTarget = false;
    RectTransform::Of(glow->node())->Stretch();
    auto* face = node->AddBehaviour<engine::Image>();
    // Invisible but still there, so that the whole area of the button has an image to take the
    // tap, including the space around the icon and the caption.
    face->color = engine::Rgba::Clear();
    auto* button = node->AddBehaviour<engine::Button>();
    auto* icon = Widgets::MakePicture(node, "Icon", UiSkin::Picture(look.icon, 256));
    RectTransform::Of(icon->node())->Place({0.5f, 1}, {0, -14}, {kBottomIcon, kBottomIcon});
    auto* caption = Widgets::MakeLabel(node, "Caption", look.captionKey, UiSkin::kSmallTextSize, UiSkin::kLightText);
    // Long words ("Заклинания") shrink to the button rather than break.
    caption->wrap = false;
    caption->bestFit = true;
    RectTransform::Of(caption->node())->Place({0.5f, 0}, {0, 22}, {kBottomButtonWidth - kCaptionMargin, 50});
    auto* lockedIcon = Widgets::MakeNode("Locked", node);
    RectTransform::Of(lockedIcon)->Stretch();
    auto* veil = Widgets::MakeQuad(lockedIcon, "Veil", {0.1f, 0.07f, 0.15f, 0.55f});
    // The veil covers the whole button, so it must not take the taps meant for the button under
    // it.
    veil->raycastTarget = false;
    RectTransform::Of(veil->node())->Stretch();
    auto* lock = Widgets::MakePicture(lockedIcon, "Lock", UiSkin::Picture("UI/lock", 256));
    RectTransform::Of(lock->node())->Place({0.5f, 0.5f}, {0, 20}, {kLockIcon, kLockIcon});

    auto* section = node->AddBehaviour<BottomButton>();
    section->section = look.section;
    section->body = bodies[i];
    section->lockedIcon = lockedIcon;
    section->unlockedIcon = icon->node();
    section->activeFrame = glow->node();
    // Each screen starts hidden, the header too, as it is the Battle section's body; nothing in
    // this function turns one on.
    if (auto* screen = bodies[i]) screen->SetActive(false);
    engine::Weak<BottomButton> self = section;
    button->onClick.AddListener([self] { if (self) self->Click(); });
    // Both texts are tested for a first character: the Spells entry, with two empty ones, gets
    // neither an anchor nor a mark.
    if (*look.anchor) Anchor::Add(node, look.anchor);
    if (*look.attention) AttentionMark::Make(node, look.attention);
  }
}

}  // namespace

// Has to run before the lobby is built, because the map finds its water by the name given here.
// The marker is registered together with the type of the behaviour that its root node carries.
void RegisterLobbyTemplates() {
  engine::Templates::Register("World/water", BuildWater);
  engine::Templates::Register(WorldCellCanvas::kTemplate, BuildCellMarker, &typeid(WorldCellCanvas));
  CardScreens::RegisterTemplates();
}

void BuildLobbyScene(engine::Scene&) {
  Node::Create("Game")->AddBehaviour<ForceInitGame>();
  BuildMap();

  Node* canvas = Widgets::MakeCanvas("LobbyCanvas");
  auto* lobby = canvas->AddBehaviour<Lobby>();
  // The lobby is passed in to be filled, and the header handed on to the bottom bar, which fixes
  // the order of these calls. The popups follow the bars, so that they come later among the
  // canvas's children and lie over them.
  Node* header = BuildHeader(canvas, *lobby);
  BuildTopBar(canvas);
  BuildBottomBar(canvas, header);
  AddLobbySettings(canvas);
  BattlePopup::Build(canvas);
  WorldMapPopup::Build(canvas);
  CardScreens::Build(canvas);
  RewardWidgets::AddRewardPopups(canvas);
  ShopPopup* shopPopup = ShopPopup::Build(canvas);
  // Handed over as a call rather than a value, so the popup gets the state at the moment it asks,
  // not the one at the time the scene was built.
  shopPopup->adReady = [] { return Monetization::HaveRewarded(); };
  shopPopup->showAd = [] { return Monetization::ShowRewarded(kShopGiftPlacement); };
  canvas->AddBehaviour<PopupManager>();
  HintDirector::AddToScene(TutorialConfig::kLobbySet);
}

}  // namespace drumfield
