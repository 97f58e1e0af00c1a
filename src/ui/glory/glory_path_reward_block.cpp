/*
 * Draws one reward tile as locked, claimable or taken, and claims the reward on a tap. Build
 * stacks the layers and connects the button to Click. Populate compares the entry with the shared
 * path data, switches the layers and stores whether the reward is claimable, which is what lets
 * Update pulse the glow. Click asks the path data afresh, sends a copy of the icon flying to the
 * resource's counter, then takes the reward and redraws the tile.
 */
#include "src/ui/glory/glory_path_reward_block.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/asset_store.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/text/localization.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kRewardIconPixels = 256;
constexpr float kRewardIconSize = 132;
constexpr float kGlowMinAlpha = 0.35f;
// Frames are 128 units square with rounded corners of about 28.
constexpr int kTileFrameSize = 128;
// Slightly more than the corner radius, so the whole curve lies in the part of the frame that
// slicing does not stretch.
constexpr float kTileFrameBorder = 30;
constexpr float kPopGrowth = 0.6f;
constexpr float kPopRise = 0.25f;
// How far below the canvas top the picture lands when no counter for its resource is found.
constexpr float kTopBarDrop = 100;
constexpr engine::Rgba kLockedTitleColor{0.9f, 0.88f, 0.93f, 1};

// The current game's sliced tile frames, made once from its asset store.
struct TileFrames {
  std::map<std::string, engine::SpritePtr> cache;
};

engine::SpritePtr GloryTileFrame(const std::string& path) {
  std::map<std::string, engine::SpritePtr>& cache = GameContext::Current().Get<TileFrames>().cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  const int scale = UiSkin::kPictureScale;
  auto loaded = engine::AssetStore::LoadSprite(path, {kTileFrameSize * scale, kTileFrameSize * scale});
  engine::SpritePtr sprite;
  if (loaded) {
    // The border and density are set on a copy, which leaves the loaded sprite as it was. Both
    // grow with the picture scale: at a scale of 2 the frame is 256 pixels with a border of 60,
    // which still measures 128 and 30 units.
    sprite = std::make_shared<engine::Sprite>(*loaded);
    sprite->pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit * float(scale);
    const float b = kTileFrameBorder * float(scale);
    sprite->border = {b, b, b, b};
  }
  // A failed load is stored as null too, so later tiles get null at once instead of trying the
  // load again.
  cache[path] = sprite;
  return sprite;
}

engine::Node* GloryFrameNode(engine::Node* parent, const char* name, const std::string& path) {
  auto* frame = Widgets::MakeQuad(parent, name, engine::Rgba::White());
  frame->sprite = GloryTileFrame(path);
  frame->type = engine::Image::Type::Sliced;
  frame->raycastTarget = false;
  engine::RectTransform::Of(frame->node())->Stretch();
  return frame->node();
}

// Where the counter of `resource` sits in canvas space, if the screen has one.
std::optional<engine::Vec2> CounterOf(engine::Node* root, ResourceId resource) {
  std::vector<ResourceBar*> bars;
  root->CollectBehavioursInChildren(bars);
  for (auto* bar : bars) {
    // A bar without an icon has no point to fly to, so the search goes on; the first bar that fits
    // is used.
    if (bar->resource != resource || !bar->icon) continue;
    return engine::RectTransform::Of(bar->icon->node())->CanvasCenter();
  }
  return std::nullopt;
}

}  // namespace

std::string GloryPathRewardBlock::TitleOf(const ContentObject<ResourceId>& reward) {
  std::string text = Localization::Translate("unit." + ResourceIdName(reward.entity));
  if (reward.count > 1) text += " (x" + Formats::Number(reward.count) + ")";
  return text;
}

void GloryPathRewardBlock::Populate() {
  // Without an entry the tile keeps its present look and its claimable flag, which starts as
  // false.
  const GloryPathEntry* entry = model();
  if (!entry) return;
  GloryPathData& path = GloryPath::Data();
  const auto& reward = entry->Reward(isPremium);
  const bool unlocked = path.IsUnlocked(*entry, isPremium);
  const bool taken = path.IsTaken(*entry, isPremium);
  claimable_ = unlocked && !taken;
  if (auto* image = icon.Get()) {
    image->sprite = UiSkin::Picture("Avatars/" + ResourceIdName(reward.entity), kRewardIconPixels);
    image->color = unlocked || taken ? engine::Rgba::White() : engine::Rgba{0.75f, 0.72f, 0.78f, 1};
  }
  if (auto* t = title.Get()) {
    t->SetText(TitleOf(reward));
    // Light letters on the dark frame of a reward not reached yet.
    t->color = unlocked || taken ? UiSkin::kInk : kLockedTitleColor;
  }
  // Exactly one of the three frames is on. Taken wins over unlocked, so a taken reward shows the
  // taken frame even if the path no longer counts it as unlocked.
  if (auto* f = lockedFrame.Get()) f->SetActive(!taken && !unlocked);
  if (auto* f = unlockedFrame.Get()) f->SetActive(claimable_);
  if (auto* f = takenFrame.Get()) f->SetActive(taken);
  if (auto* m = takenMark.Get()) m->SetActive(taken);
  if (auto* g = glow.Get()) g->node()->SetActive(claimable_);
}

void GloryPathRewardBlock::Update() {
  auto* g = glow.Get();
  if (!claimable_ || !g) return;
  // Maps the sine from -1..1 to 0..1. At 0 the glow has alpha 0.35 and its own size; at 1 it has
  // alpha 1 and is 6% larger. Unscaled time keeps it pulsing while game time is paused.
  const float wave = 0.5f + 0.5f * std::sin(engine::Time::unscaledTime() * kGlowPulseHz * 2 * std::numbers::pi_v<float>);
  g->color.a = kGlowMinAlpha + (1 - kGlowMinAlpha) * wave;
  g->node()->transform.localScale = engine::Vec3{1 + 0.06f * wave, 1 + 0.06f * wave, 1};
}

void GloryPathRewardBlock::Click() {
  const GloryPathEntry* entry = model();
  if (!entry) return;
  GloryPathData& path = GloryPath::Data();
  // Taken is tested before locked, so a tap on a taken reward stays silent. The path is asked
  // directly because the stored flag is as old as the last Populate.
  if (path.IsTaken(*entry, isPremium)) return;
  if (!path.IsUnlocked(*entry, isPremium)) {
    Sound::Play(kErrorSound);
    return;
  }
  // The entry is copied: the reward may redraw the whole list.
  const GloryPathEntry claimed = *entry;
  // This comes before the claim because it reads the icon's position and sprite, and the claim may
  // redraw the list and remove this tile.
  PopOut();
  Sound::Play(kClaimSound);
  path.TakeReward(claimed, isPremium);
  if (node()) Populate();
}

void GloryPathRewardBlock::PopOut() {
  engine::Image* source = icon.Get();
  engine::Canvas* canvas = source ? engine::Canvas::Find(node()) : nullptr;
  // Without a canvas or a sprite the flight is skipped, and the claim in Click goes ahead
  // regardless.
  if (!canvas || !source->sprite) return;
  // Pending layout changes are applied first, so that the positions read below are current.
  engine::Canvas::UpdateAllLayouts();
  engine::Node* root = canvas->node();
  auto* rootRect = engine::RectTransform::Of(root);
  const engine::Vec2 from = engine::RectTransform::Of(source->node())->CanvasCenter();
  const engine::Rect whole = rootRect->CanvasRect();
  // The model is used unchecked: Click has made sure there is one before calling.
  const engine::Vec2 to = CounterOf(root, model()->Reward(isPremium).entity)
                              .value_or(engine::Vec2{whole.center().x, whole.yMax() - kTopBarDrop});
  // The copy hangs from the canvas root and not from the tile, so removing the tile's row does not
  // remove it.
  auto* flyer = Widgets::MakePicture(root, "GloryPop", source->sprite);
  auto* rect = engine::RectTransform::Of(flyer->node());
  rect->SetAnchors({0, 0}, {0, 0});
  rect->sizeDelta = {kRewardIconSize, kRewardIconSize};
  // The anchors sit in the root's lower left corner, so canvas positions are turned into offsets
  // from it. With a canvas rect starting at (-540, -960), the point (0, 0) becomes (540, 960).
  rect->anchoredPosition = from - engine::Vec2{whole.x, whole.y};
  const engine::Vec2 start = rect->anchoredPosition;
  const engine::Vec2 end = to - engine::Vec2{whole.x, whole.y};
  engine::Weak<engine::Image> pop = flyer;
  Tween(
      [pop, start, end](float t) {
        engine::Image* image = pop.Get();
        if (!image) return;
        auto* r = engine::RectTransform::Of(image->node());
        // It swells in place first, then shrinks on its way up.
        const float grow = std::min(1.0f, t / kPopRise);
        const float fly = std::clamp((t - kPopRise) / (1 - kPopRise), 0.0f, 1.0f);
        const float eased = fly * fly * (3 - 2 * fly);
        r->anchoredPosition = start + (end - start) * eased;
        // Halfway through the flight the scale is 1.6 * 0.7 = 1.12, and on arrival 1.6 * 0.4 =
        // 0.64, with alpha down to 0.5.
        const float scale = (1 + kPopGrowth * grow) * (1 - 0.6f * eased);
        image->node()->transform.localScale = engine::Vec3{scale, scale, 1};
        image->color.a = 1 - 0.5f * fly * fly;
        if (t >= 1) engine::Node::Destroy(image->node());
      },
      kPopSeconds);
}

GloryPathRewardBlock* GloryPathRewardBlock::Build(engine::Node* parent, bool isPremium) {
  engine::Node* node = Widgets::MakeNode(isPremium ? "Premium" : "Free", parent);
  engine::RectTransform::Of(node)->sizeDelta = {kWidth, kHeight};
  // Made first so that the layers added later draw over it; the negative margins below let it
  // reach 50 units past the tile on all sides.
  auto* glowImage = Widgets::MakeQuad(node, "Glow", {1, 0.9f, 0.4f, 1});
  glowImage->sprite = UiSkin::Picture("UI/glow", kRewardIconPixels * 2);
  glowImage->raycastTarget = false;
  engine::RectTransform::Of(glowImage->node())->Stretch(-50, -50, -50, -50);
  // A clear image over the whole tile gives the button its touch area, as the glow, frames and
  // icon do not take touches.
  auto* face = node->AddBehaviour<engine::Image>();
  face->color = engine::Rgba::Clear();
  auto* button = node->AddBehaviour<engine::Button>();
  auto* block = node->AddBehaviour<GloryPathRewardBlock>();
  block->isPremium = isPremium;
  block->glow = glowImage;
  block->lockedFrame = GloryFrameNode(node, "Locked", "UI/frame_locked");
  block->unlockedFrame = GloryFrameNode(node, "Unlocked", "UI/frame_unlocked");
  block->takenFrame = GloryFrameNode(node, "Taken", "UI/frame_taken");

  auto* image = Widgets::MakeQuad(node, "Icon", engine::Rgba::White());
  image->preserveAspect = true;
  image->raycastTarget = false;
  engine::RectTransform::Of(image->node())->Place({0.5f, 1}, {0, -14}, {kRewardIconSize, kRewardIconSize});
  block->icon = image;
  auto* text = Widgets::MakeLabel(node, "Title", "", UiSkin::kSmallTextSize * 0.85f, UiSkin::kInk);
  text->bestFit = true;
  engine::RectTransform::Of(text->node())->Place({0.5f, 0}, {0, 12}, {kWidth - 30, 56});
  block->title = text;
  auto* mark = Widgets::MakePicture(node, "TakenMark", UiSkin::CheckIcon());
  engine::RectTransform::Of(mark->node())->Place({1, 1}, {-10, -10}, {76, 76});
  block->takenMark = mark->node();

  engine::Weak<GloryPathRewardBlock> self = block;
  button->onClick.AddListener([self] { if (self) self->Click(); });
  return block;
}

}  // namespace drumfield
