/*
 * Builds and fills the small tile that shows one card or currency. Make lays out the nodes once,
 * stores them in the tile's weak fields and then hands over the model, which leads to Populate.
 * Populate only writes into parts that already exist, so it can run again when the model changes,
 * and it skips a part that is gone.
 */
#include "src/cards/brief_unit_thumb.h"

#include "engine/ui/rect_transform.h"
#include "src/framework/text/formats.h"
#include "src/ui/rewards/reward_view_hooks.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kThumbAvatarPixels = 192;
constexpr int kThumbBadgePixels = 96;
// In the 220 high tile the picture takes 14 + 136 = 150 from the top and the count 4 + 60 = 64
// from the bottom, 214 together, so the two don't overlap.
constexpr float kThumbAvatarSide = 136;
constexpr float kThumbAvatarTop = 14;
constexpr float kThumbCountHeight = 60;
constexpr float kThumbCountBottom = 4;
constexpr float kThumbBadgeSide = 68;
constexpr float kThumbLevelTextSize = 34;
// Currencies sit on a plain parchment frame; cards wear their rarity.
constexpr engine::Rgba kThumbPlainFrame{0.93f, 0.86f, 0.70f, 1};

engine::Image* ThumbPicture(engine::Node* parent, const std::string& name) {
  engine::Node* node = Widgets::MakeNode(name, parent);
  auto* image = node->AddBehaviour<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

}  // namespace

void BriefUnitThumb::Populate() {
  const BriefUnitThumbModel* shown = model();
  if (!shown) return;
  const std::string name = ResourceIdName(shown->resource);
  node()->SetName("thumb." + name);
  if (auto* image = avatar.Get()) image->sprite = UiSkin::Picture("Avatars/" + name, kThumbAvatarPixels);
  if (auto* image = frame.Get()) image->color = RewardViewHooks::RarityColor(shown->resource).value_or(kThumbPlainFrame);
  // A count of zero or less leaves the line blank rather than showing "0".
  if (auto* text = count.Get()) text->SetText(shown->count > 0 ? Formats::General(shown->count) : "");
  if (auto* text = level.Get()) text->SetText(std::to_string(shown->level));
  // Level 0 hides the badge together with its number, so the "0" written above isn't seen.
  if (auto* badge = levelBadge.Get()) badge->SetActive(shown->level > 0);
}

BriefUnitThumb* BriefUnitThumb::Make(engine::Node* parent, const BriefUnitThumbModel& shown) {
  engine::Node* root = Widgets::MakeNode("thumb", parent);
  engine::RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, kSize);
  auto* thumb = root->AddBehaviour<BriefUnitThumb>();

  auto* frameImage = Widgets::MakePanelFrame(root, "Frame");
  engine::RectTransform::Of(frameImage->node())->Stretch();
  frameImage->raycastTarget = false;
  thumb->frame = frameImage;

  auto* picture = ThumbPicture(root, "Avatar");
  engine::RectTransform::Of(picture->node())
      ->Place({0.5f, 1}, {0, -kThumbAvatarTop}, {kThumbAvatarSide, kThumbAvatarSide});
  thumb->avatar = picture;

  auto* amount = Widgets::MakeLabel(root, "Count", "", UiSkin::kLabelSize, UiSkin::kOutline);
  engine::RectTransform::Of(amount->node())
      ->Place({0.5f, 0}, {0, kThumbCountBottom}, {kSize.x, kThumbCountHeight});
  thumb->count = amount;

  auto* badge = ThumbPicture(root, "LevelBadge");
  badge->sprite = UiSkin::Picture("UI/level_badge", kThumbBadgePixels);
  // The offset is a quarter of the badge's side, 68 * 0.25 = 17, to the left and up, so the badge
  // overhangs the tile's corner.
  engine::RectTransform::Of(badge->node())
      ->Place({0, 1}, {-kThumbBadgeSide * 0.25f, kThumbBadgeSide * 0.25f}, {kThumbBadgeSide, kThumbBadgeSide});
  thumb->levelBadge = badge->node();
  auto* levelText = Widgets::MakeLabel(badge->node(), "Level", "", kThumbLevelTextSize, UiSkin::kLightText);
  engine::RectTransform::Of(levelText->node())->Stretch();
  thumb->level = levelText;

  // Comes last, since Populate skips every field that isn't set yet.
  thumb->Populate(std::any(shown));
  return thumb;
}

}  // namespace drumfield
