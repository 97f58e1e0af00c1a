/*
 * Shows one entry of the glory track as a row: a vertical bar, a milestone point and two reward
 * blocks. Build creates an empty row, and Populate fills it from the entry and the current glory,
 * then passes the entry on to both blocks. Populate also claims the row's named anchors, by which
 * tutorial hints find a reward.
 */
#include "src/ui/glory/glory_path_entry_thumb.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "src/framework/text/localization.h"
#include "src/ui/widgets/ui_anchors.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kTrackWidth = 44;
constexpr float kPointSize = 104;
constexpr float kBlockOffset = 260;
constexpr float kHomeSize = 70;
constexpr int kPointPixels = 256;
constexpr engine::Rgba kTrackColor{0.35f, 0.27f, 0.4f, 1};
constexpr engine::Rgba kFillColor{1, 0.78f, 0.2f, 1};
constexpr engine::Rgba kPassiveColor{0.62f, 0.58f, 0.66f, 1};

}  // namespace

// With start 5 and length 5, glory 3 gives 0, 7 gives 0.4 and 12 gives 1.4. The result is not
// capped at 1, so a caller that needs a fill has to clamp it. An entry of no length never reaches
// the division: it is 1 once its target is met and 0 before.
double GloryPathEntryThumb::Progress(const GloryPathEntry& entry, double glory) {
  if (glory < entry.start || entry.length <= 0) return glory >= entry.Target() ? 1 : 0;
  return (glory - entry.start) / entry.length;
}

// The name comes from the start, not the row's position: the first stretch, from 0, is
// "glorypath.0", which the tutorial's reward step spells out by hand.
std::string GloryPathEntryThumb::AnchorOf(const GloryPathEntry& entry) {
  return kAnchorPrefix + Formats::General(entry.start);
}

void GloryPathEntryThumb::Awake() {
  // An inactive row ignores the language switch and keeps its contents until it is next populated.
  Subscribe(Localization::MSG_SWITCH_LANGUAGE, [this](const std::any&) {
    if (node()->activeInHierarchy()) Populate();
  });
}

void GloryPathEntryThumb::Populate() {
  const GloryPathEntry* entry = model();
  if (!entry) return;
  const double p = Progress(*entry, GloryPathData::Glory());
  if (auto* s = slider.Get()) s->fillAmount = float(std::clamp(p, 0.0, 1.0));
  // The two points share one place, and the opposite tests on `p` leave exactly one of them
  // active. Reaching the target exactly counts as active.
  if (auto* point = activePoint.Get()) point->SetActive(p >= 1);
  if (auto* point = passivePoint.Get()) point->SetActive(p < 1);
  if (auto* t = milestone.Get()) t->SetText(Formats::General(entry->Target()));
  if (auto* home = homePoint.Get()) home->SetActive(entry->start == 0);
  // The anchors depend on the entry, so they can be claimed only here and not in Build, where the
  // row has no model yet.
  const std::string anchor = AnchorOf(*entry);
  UiAnchors::Claim(node(), anchor, true);
  if (auto* block = free.Get()) {
    UiAnchors::Claim(block->node(), anchor + ".free", true);
    block->Populate(*entry);
  }
  if (auto* block = premium.Get()) {
    UiAnchors::Claim(block->node(), anchor + ".premium", true);
    block->Populate(*entry);
  }
}

GloryPathEntryThumb* GloryPathEntryThumb::Build(engine::Node* parent) {
  engine::Node* node = Widgets::MakeLayoutItem("GloryPathEntryThumb", parent, {0, kHeight});
  auto* thumb = node->AddBehaviour<GloryPathEntryThumb>();

  auto* track = Widgets::MakeQuad(node, "Track", kTrackColor);
  track->raycastTarget = false;
  auto* trackRect = engine::RectTransform::Of(track->node());
  // Anchored from the row's bottom to its top with no height of its own, so the track spans the
  // whole row.
  trackRect->SetAnchors({0.5f, 0}, {0.5f, 1});
  trackRect->sizeDelta = {kTrackWidth, 0};
  auto* fill = Widgets::MakeQuad(track->node(), "Fill", kFillColor);
  fill->type = engine::Image::Type::Filled;
  // Filling upward from the bottom matches the milestone's place at the top of the row.
  fill->fillMethod = engine::Image::FillMethod::Vertical;
  fill->fillOrigin = engine::Image::kOriginBottom;
  fill->raycastTarget = false;
  engine::RectTransform::Of(fill->node())->Stretch(8, 0, 8, 0);
  thumb->slider = fill;

  // The milestone sits where the stretch ends: at the top of the row.
  auto makePoint = [&](const char* name, engine::Rgba color) {
    auto* point = Widgets::MakePicture(node, name, UiSkin::Picture("UI/level_badge", kPointPixels), color);
    engine::RectTransform::Of(point->node())->Place({0.5f, 1}, {0, kPointSize * 0.5f}, {kPointSize, kPointSize});
    return point->node();
  };
  thumb->passivePoint = makePoint("PassivePoint", kPassiveColor);
  thumb->activePoint = makePoint("ActivePoint", engine::Rgba::White());
  auto* number = Widgets::MakeLabel(node, "Milestone", "", UiSkin::kSmallTextSize, UiSkin::kLightText);
  number->wrap = false;
  // The 26 is half the label's height of 52, which puts the number's middle on the middle of the
  // point.
  engine::RectTransform::Of(number->node())->Place({0.5f, 1}, {0, kPointSize * 0.5f - 26}, {kPointSize, 52});
  thumb->milestone = number;

  auto* home = Widgets::MakePicture(node, "HomePoint", UiSkin::Picture("Icons/Glory", kPointPixels));
  engine::RectTransform::Of(home->node())->Place({0.5f, 0}, {0, -kHomeSize * 0.4f}, {kHomeSize, kHomeSize});
  thumb->homePoint = home->node();

  auto placeBlock = [&](bool isPremium) {
    auto* block = GloryPathRewardBlock::Build(node, isPremium);
    // The free block goes 260 to the left of the track and the premium one 260 to the right.
    engine::RectTransform::Of(block->node())
        ->Place({0.5f, 1}, {isPremium ? kBlockOffset : -kBlockOffset, 0},
                {GloryPathRewardBlock::kWidth, GloryPathRewardBlock::kHeight});
    // Both rewards stand level with the milestone at the top of the row.
    engine::RectTransform::Of(block->node())->pivot = {0.5f, 0.5f};
    return block;
  };
  thumb->free = placeBlock(false);
  thumb->premium = placeBlock(true);
  return thumb;
}

}  // namespace drumfield
