/*
 * Draws the glory bar for the stretch leading to the next milestone, with a count and the picture
 * of the coming reward. Build makes a sized node and hands it to BuildOn, which creates the parts
 * and keeps weak references to them. Populate later fills those parts from the glory data,
 * skipping any that no longer exist.
 */
#include "src/ui/glory/glory_path_brief_block.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "src/economy/glory_path.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kBriefIconPixels = 192;

}  // namespace

// Both numbers are counted from `b`: glory 7 between 5 and 10 gives "2/5", and glory 12 gives
// "7/5".
std::string GloryPathBriefBlock::CountText(double g, double b, double n) {
  // Glory beyond a reward still waiting to be claimed shows as it is ("7/5"):
  // the bar is full and the number tells the player it is time to claim.
  return Formats::General(g - b) + "/" + Formats::General(n - b);
}

void GloryPathBriefBlock::Populate() {
  GloryPathData& path = GloryPath::Data();
  // With no next point there is no stretch to measure, so the bar is hidden and the rest is
  // skipped.
  const bool going = path.DoesSetHaveNextPoint();
  if (auto* b = bar.Get()) b->SetActive(going);
  if (!going) return;
  const double g = GloryPathData::Glory();
  const double b = path.GetMilestoneStart();
  const double n = path.GetNextMilestone();
  if (auto* t = countText.Get()) t->SetText(CountText(g, b, n));
  // Glory 7 between 5 and 10 fills 0.4, and 12 gives 1.4, cut to 1. A stretch of no length shows
  // full, which also avoids dividing by zero.
  if (auto* s = slider.Get()) s->fillAmount = n > b ? float(std::clamp((g - b) / (n - b), 0.0, 1.0)) : 1.0f;
  const GloryPathEntry* focus = path.FocusEntry();
  // Without a focus entry the earlier picture stays.
  if (auto* image = nextReward.Get(); image && focus) {
    image->sprite = UiSkin::Picture("Avatars/" + ResourceIdName(focus->free.entity), kBriefIconPixels);
  }
}

GloryPathBriefBlock* GloryPathBriefBlock::Build(engine::Node* parent, engine::Vec2 size) {
  engine::Node* node = Widgets::MakeNode("GloryPathBrief", parent);
  // The size must be set before BuildOn, which reads the height from it.
  engine::RectTransform::Of(node)->sizeDelta = size;
  return BuildOn(node);
}

GloryPathBriefBlock* GloryPathBriefBlock::BuildOn(engine::Node* node) {
  auto* brief = node->AddBehaviour<GloryPathBriefBlock>();
  engine::Node* root = Widgets::MakeNode("Bar", node);
  engine::RectTransform::Of(root)->Stretch();
  brief->bar = root;
  // The parts are scaled from this height, so a node passed in directly needs its size beforehand.
  // At 100, the bar's insets are 45 and 18 and the count's text size is 42. They do not follow
  // later size changes.
  const float h = engine::RectTransform::Of(node)->sizeDelta.y;

  auto* back = Widgets::MakeQuad(root, "Back", engine::Rgba::White());
  back->sprite = UiSkin::BarBackground();
  back->type = engine::Image::Type::Sliced;
  back->raycastTarget = false;
  engine::RectTransform::Of(back->node())->Stretch(h * 0.45f, h * 0.18f, h * 0.45f, h * 0.18f);
  auto* fill = Widgets::MakeQuad(back->node(), "Fill", engine::Rgba::White());
  fill->sprite = UiSkin::BarFill("yellow");
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  engine::RectTransform::Of(fill->node())->Stretch(5, 5, 5, 5);
  brief->slider = fill;
  auto* count = Widgets::MakeLabel(back->node(), "Count", "", h * 0.42f, UiSkin::kLightText);
  count->wrap = false;
  count->bold = true;
  engine::RectTransform::Of(count->node())->Stretch();
  brief->countText = count;

  auto* icon = Widgets::MakePicture(root, "Glory", UiSkin::Picture("Icons/Glory", kBriefIconPixels));
  engine::RectTransform::Of(icon->node())->Place({0, 0.5f}, {0, 0}, {h, h});
  auto* next = Widgets::MakeQuad(root, "NextReward", engine::Rgba::White());
  next->preserveAspect = true;
  next->raycastTarget = false;
  engine::RectTransform::Of(next->node())->Place({1, 0.5f}, {0, 0}, {h, h});
  brief->nextReward = next;
  return brief;
}

}  // namespace drumfield
