/*
 * Shows the campaign's worlds as a scrolling list and moves the player to the one tapped. Build
 * makes the window and a template from BuildThumb; the popup's Populate makes one entry per listed
 * world, and the entry's own Populate fills in the nodes that BuildThumb stored in it. A tap
 * climbs from the entry to the popup's Choose, which switches the world, closes the window,
 * rebuilds the map if needed and announces the change. Locks and progress are asked of WorldMap at
 * each fill, so entries show the state of their last Populate.
 */
#include "src/campaign/world_map_popup.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "src/campaign/level_map.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_map.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/text/localization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kWindowSize{960, 1500};
constexpr float kThumbHeight = 230;
constexpr float kPictureSize = 190;
constexpr float kInset = 20;
constexpr float kBarHeight = 40;
constexpr float kMarkSize = 70;
constexpr int kPicturePixels = 256;
constexpr engine::Rgba kFutureColor{0.62f, 0.62f, 0.68f, 1};
constexpr engine::Rgba kCurrentColor{1.0f, 0.84f, 0.3f, 1};
constexpr engine::Rgba kPastColor{0.55f, 0.85f, 0.45f, 1};

// A frame fills the whole entry and takes no taps, leaving them to the entry's button. The three
// frames lie over one another, and Populate picks which are active.
engine::Node* Frame(engine::Node* parent, const std::string& name, engine::Rgba color) {
  auto* frame = Widgets::MakePanelFrame(parent, name);
  frame->color = color;
  frame->raycastTarget = false;
  engine::RectTransform::Of(frame->node())->Stretch();
  return frame->node();
}

// Builds an entry that knows no world yet: texts are blank and the picture has no sprite until
// Populate runs. Nodes that change with the world are stored in the WorldThumb here.
engine::Node* BuildThumb(engine::Node* parent) {
  engine::Node* root = Widgets::MakeNode("WorldThumb", parent);
  engine::RectTransform::Of(root)->sizeDelta = {kWindowSize.x - 140, kThumbHeight};
  auto* size = root->AddBehaviour<engine::LayoutElement>();
  size->preferredHeight = kThumbHeight;
  auto* thumb = root->AddBehaviour<WorldThumb>();
  thumb->futureFrame = Frame(root, "Future", kFutureColor);
  thumb->currentFrame = Frame(root, "Current", kCurrentColor);
  thumb->pastFrame = Frame(root, "Past", kPastColor);

  auto* picture = Widgets::MakeQuad(root, "Picture", engine::Rgba::White());
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  // Pivot on the left edge: the picture keeps to its column left of the texts.
  engine::RectTransform::Of(picture->node())->Place({0, 0.5f}, {kInset, 0}, {kPictureSize, kPictureSize});
  thumb->thumbnail = picture;

  // Where the text column starts: inset, picture and a second inset as the gap, 2 * 20 + 190 =
  // 230.
  const float left = 2 * kInset + kPictureSize;
  auto* title = Widgets::MakeLabel(root, "Title", "", UiSkin::kLabelSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  auto* titleRect = engine::RectTransform::Of(title->node());
  titleRect->SetAnchors({0, 1}, {1, 1});
  titleRect->pivot = {0, 1};
  titleRect->anchoredPosition = {left, -kInset};
  // The anchors span the entry's width, so a negative size is what is taken off it: an entry 820
  // wide leaves 820 - 230 - 20 - 70 = 500, which ends short of the corner mark.
  titleRect->sizeDelta = {-left - kInset - kMarkSize, 80};
  thumb->title = title;

  auto* barBack = Widgets::MakeQuad(root, "Bar", engine::Rgba::White());
  barBack->sprite = UiSkin::BarBackground();
  barBack->type = engine::Image::Type::Sliced;
  barBack->raycastTarget = false;
  auto* barRect = engine::RectTransform::Of(barBack->node());
  barRect->SetAnchors({0, 0}, {1, 0});
  barRect->pivot = {0, 0};
  barRect->anchoredPosition = {left, kInset + 20};
  barRect->sizeDelta = {-left - 2 * kInset, kBarHeight};
  auto* fill = Widgets::MakeQuad(barBack->node(), "Fill", engine::Rgba::White());
  fill->sprite = UiSkin::BarFill();
  // The filled type is what lets Populate show progress through fillAmount.
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  engine::RectTransform::Of(fill->node())->Stretch(4, 4, 4, 4);
  thumb->progressBar = fill;

  auto* progress = Widgets::MakeLabel(root, "Progress", "", UiSkin::kSmallTextSize, UiSkin::kInk,
                                      engine::TextAnchor::MiddleLeft);
  // One line above the bar: a long "how it opens" shrinks rather than wraps.
  progress->wrap = false;
  progress->bestFit = true;
  auto* progressRect = engine::RectTransform::Of(progress->node());
  progressRect->SetAnchors({0, 0}, {1, 0});
  progressRect->pivot = {0, 0};
  // Starts at the bar's top edge, 20 + 20 + 40 = 80 above the entry's bottom.
  progressRect->anchoredPosition = {left, kInset + 20 + kBarHeight};
  progressRect->sizeDelta = {-left - kInset, 60};
  thumb->progressText = progress;

  auto* here = Widgets::MakeQuad(root, "CurrentMark", engine::Rgba::White());
  here->sprite = UiSkin::Picture("World/cell_marker", kPicturePixels);
  here->raycastTarget = false;
  engine::RectTransform::Of(here->node())->Place({1, 1}, {-kInset, -kInset}, {kMarkSize, kMarkSize});
  thumb->currentMark = here->node();
  auto* done = Widgets::MakeQuad(root, "DoneMark", engine::Rgba::White());
  done->sprite = UiSkin::CheckIcon();
  done->raycastTarget = false;
  // The same corner as the current mark. They do not collide, because Populate shows this one only
  // when the world is not current.
  engine::RectTransform::Of(done->node())->Place({1, 1}, {-kInset, -kInset}, {kMarkSize, kMarkSize});
  thumb->doneMark = done->node();

  // The whole entry is the button.
  auto* hit = Widgets::MakeQuad(root, "Choose", engine::Rgba::Clear());
  engine::RectTransform::Of(hit->node())->Stretch();
  auto* button = hit->node()->AddBehaviour<engine::Button>();
  // The listener holds a weak reference, so a tap that arrives after the entry is gone does
  // nothing.
  engine::Weak<WorldThumb> self = thumb;
  button->onClick.AddListener([self] {
    WorldThumb* t = self.Get();
    if (!t || !t->model()) return;
    // The popup is looked up at tap time through the parents, so the template needs no pointer to
    // it; an entry outside a popup ignores taps.
    engine::Node* up = t->node();
    while (up && !up->GetBehaviour<WorldMapPopup>()) up = up->parent();
    if (up) up->GetBehaviour<WorldMapPopup>()->Choose(*t->model());
  });
  return root;
}

}  // namespace

std::string WorldThumb::LockedWorldText(WorldId world) {
  // A world opens once the one before it in the list is wholly conquered.
  auto config = WorldMap::Config();
  // Taken by value because the fallback configuration is a temporary that ends with this
  // statement.
  const std::vector<WorldConfig> worlds = config ? config->worlds : WorldMapConfig().worlds;
  // Starts at 1 since the first world has none before it. That world, or one not in the list, gets
  // the general locked text; in the built-in list IceWorld, at index 1, names Grimwald.
  for (size_t i = 1; i < worlds.size(); ++i) {
    if (worlds[i].worldId != world) continue;
    HashTable<std::string, std::string> values;
    values["world"] = Localization::Translate("world." + EnumName(worlds[i - 1].worldId));
    return Localization::Translate("worldmap.opensAfter", values);
  }
  return Localization::Translate("worldmap.locked");
}

void WorldThumb::Populate() {
  if (!model()) return;
  const WorldId world = *model();
  const bool unlocked = WorldMap::IsWorldUnlocked(world);
  const bool current = WorldMap::Data().currentWorld == world;
  const float progress = WorldMap::WorldProgress(world);
  // Progress is 0 for a locked world and for a map never built, so neither counts as past. Equal
  // counts divide to exactly 1, as in 12/12.
  const bool past = progress >= 1;
  const bool future = !unlocked;
  if (auto* n = futureFrame.Get()) n->SetActive(future);
  if (auto* n = currentFrame.Get()) n->SetActive(current);
  // Current wins over past, so a finished world that is being played keeps the current look. An
  // unlocked world that is neither shows no frame.
  if (auto* n = pastFrame.Get()) n->SetActive(past && !current);
  if (auto* n = currentMark.Get()) n->SetActive(current);
  if (auto* n = doneMark.Get()) n->SetActive(past && !current);
  if (auto* bar = progressBar.Get()) bar->fillAmount = progress;
  if (auto* text = title.Get()) text->SetText(Localization::Translate("world." + EnumName(world)));
  if (auto* text = progressText.Get()) {
    // Not null even for a world never visited: the lookup creates an empty entry in the profile.
    auto data = WorldMap::GetWorldData(world);
    // The order matters: a world with conquered cells shows its count, such as 3/12, even while
    // current. The missing map is tested next, so that "play" is not offered for a world that has
    // none.
    if (progress > 0) {
      text->SetText(std::to_string(data->GetConqueredCount()) + "/" + std::to_string(data->totalCells));
    } else if (unlocked && !WorldMap::HasMap(world)) {
      text->SetText(Localization::Translate("worldmap.soon"));
    } else if (unlocked) {
      text->SetText(current ? Localization::Translate("worldmap.current") : Localization::Translate("worldmap.play"));
    } else {
      text->SetText(LockedWorldText(world));
    }
  }
  if (auto* picture = thumbnail.Get()) {
    picture->sprite = AssetDB::LoadSprite("chapters/" + EnumName(world));
    // Set both ways, so an entry filled again after its world opens gets its colours back.
    picture->grayscale = future;
  }
}

// Tests the same two conditions as WorldMap::SelectWorld, so it foretells whether Choose would
// succeed. The cast is there because model() is called on a non-const object; nothing is changed
// through it.
bool WorldThumb::CanChoose() const {
  const WorldId* world = const_cast<WorldThumb*>(this)->model();
  return world && WorldMap::IsWorldUnlocked(*world) && WorldMap::HasMap(*world);
}

void WorldMapPopup::Populate() {
  engine::Node* container = list.Get();
  if (!container || !thumbTemplate) return;
  // The children are gathered first, so that destroying them cannot disturb the list being walked.
  std::vector<engine::Node*> old;
  for (auto& child : container->children()) old.push_back(child.get());
  for (engine::Node* child : old) {
    // Hidden first, so an old entry does not show beside the new ones if its node outlives this
    // call.
    child->SetActive(false);
    engine::Node::Destroy(child);
  }
  auto config = WorldMap::Config();
  const std::vector<WorldConfig> worlds = config ? config->worlds : WorldMapConfig().worlds;
  for (const WorldConfig& entry : worlds) {
    engine::Node* made = engine::Templates::Instantiate(thumbTemplate, container);
    made->SetName("world." + EnumName(entry.worldId));
    if (auto* thumb = made->GetBehaviour<WorldThumb>()) thumb->Populate(entry.worldId);
  }
}

bool WorldMapPopup::Choose(WorldId world) {
  // Has to be read before SelectWorld, which overwrites the current world.
  const bool same = WorldMap::Data().currentWorld == world;
  // On refusal the campaign is unchanged and the window stays open for another choice.
  if (!WorldMap::SelectWorld(world)) {
    Sound::Play(kErrorSound);
    return false;
  }
  Close();
  // Picking the world already shown just closes the window; its map is not built again. Without a
  // level map there is nothing to rebuild.
  if (!same) {
    if (LevelMap* map = LevelMap::Instance()) map->Build();
  }
  // Published after the rebuild, so listeners find the new world's map in place.
  Rx::Publish(Lobby::MSG_GLOBAL_UPDATE);
  return true;
}

void WorldMapPopup::Close() { PanelKitExtensions::CloseKitPopup(this); }

// Makes the window with an empty list; the entries come from Populate. The returned node is the
// panel, which carries the WorldMapPopup.
engine::Node* WorldMapPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "worldmap.title", kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<WorldMapPopup>();
  popup->list = Widgets::MakeScrollList(parts.content, "Worlds", kInset);
  // The list's viewport fills the window; its mask clips the entries to it.
  engine::RectTransform::Of(popup->list->parent())->Stretch();
  popup->thumbTemplate = engine::Templates::Make("WorldThumb", BuildThumb, &typeid(WorldThumb));
  engine::Weak<WorldMapPopup> self = popup;
  parts.close->onClick.AddListener([self] { if (self) self->Close(); });
  return parts.panel->node();
}

}  // namespace drumfield
