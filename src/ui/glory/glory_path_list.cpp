/*
 * Fills a scrolling column with one row per entry of the current glory set, last entry first, and
 * keeps a lookup from an entry's start to its row. Start does the first fill if nothing has done
 * it yet, and the redraw message repeats it; a fill ends by snapping to the entry that needs
 * attention. Showing the list again later just snaps.
 */
#include "src/ui/glory/glory_path_list.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "src/economy/glory_path.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/modules/log.h"
#include "src/ui/glory/glory_path_entry_thumb.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// Room above the last milestone, which stands out over its row.
constexpr float kGloryListTopPadding = 130;
constexpr float kGloryListBottomPadding = 60;

}  // namespace

void GloryPathList::Awake() {
  RegisterInstance();
  Subscribe(MSG_REDRAW_GLORY_PATH, [this](const std::any&) { Populate(); });
}

void GloryPathList::Start() {
  if (!built_) Populate();
}

// On the first activation the rows are not built yet, so this returns and Start fills and snaps.
void GloryPathList::OnEnable() {
  if (!built_) return;
  engine::Weak<GloryPathList> self = this;
  // On the next frame the list has its size again.
  Delay(0).Then([self] {
    if (GloryPathList* shown = self.Get()) shown->SnapToNeeded();
  });
}

void GloryPathList::OnDestroy() {
  ReleaseInstance();
}

void GloryPathList::Populate() {
  engine::Node* content = list.Get();
  if (!content) return;
  // Set once there is content to fill, so a call made before Build has assigned the list still
  // leaves the work to Start.
  built_ = true;
  Utils::RemoveChildrenImmediate(content);
  rows_.clear();
  const auto& entries = GloryPath::Data().currentSet.entries;
  // The walk runs backwards because the first child is laid out on top: entries starting at 0, 100
  // and 200 become rows 200, 100, 0.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    GloryPathEntryThumb* thumb = GloryPathEntryThumb::Build(content);
    thumb->Populate(*it);
    rows_[it->start] = engine::RectTransform::Of(thumb->node());
  }
  SnapToNeeded();
}

engine::RectTransform* GloryPathList::Row(double start) {
  // Doubles are compared exactly, so `start` has to be an entry's own value; a nearly equal one
  // gives null.
  auto found = rows_.find(start);
  return found == rows_.end() ? nullptr : found->second.Get();
}

void GloryPathList::SnapToNeeded() {
  const double s = GloryPath::Data().SnapStart();
  engine::RectTransform* target = Row(s);
  if (!target) return;
  Log::Message("SNAPPING TO: " + std::string(GloryPathEntryThumb::kAnchorPrefix) + Formats::General(s));
  SnapTo(target);
}

void GloryPathList::SnapTo(engine::RectTransform* target) {
  if (auto* s = snap.Get()) s->SnapTo(target, kSnapBelowTop, node()->activeInHierarchy());
}

GloryPathList* GloryPathList::Build(engine::Node* parent, float left, float bottom, float right, float top) {
  engine::Node* content = Widgets::MakeScrollList(parent, "GloryPathList", 0);
  engine::Node* view = content->parent();
  engine::RectTransform::Of(view)->Stretch(left, bottom, right, top);
  if (auto* column = content->GetBehaviour<engine::VerticalLayoutGroup>()) {
    column->padding.top = kGloryListTopPadding;
    column->padding.bottom = kGloryListBottomPadding;
  }
  auto* glory = view->AddBehaviour<GloryPathList>();
  glory->list = content;
  auto* snapper = view->AddBehaviour<ScrollSnap>();
  snapper->scroll = view->GetBehaviour<engine::ScrollRect>();
  glory->snap = snapper;
  return glory;
}

}  // namespace drumfield
