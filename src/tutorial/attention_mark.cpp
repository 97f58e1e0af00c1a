/*
 * Builds a mark with three stacked badges and shows at most one, picked by the highest attention
 * type at the mark's path. Make creates the nodes and sets the first state, Start subscribes to
 * the refresh message, and Actualize reads the counts again each time.
 */
#include "src/tutorial/attention_mark.h"

#include "engine/ui/rect_transform.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kBadgePixels = 128 * UiSkin::kPictureScale;

engine::Node* MakeBadge(engine::Node* parent, const std::string& name, const char* picture) {
  engine::Node* node = Widgets::MakeNode(name, parent);
  engine::RectTransform::Of(node)->Stretch();
  auto* image = node->AddBehaviour<engine::Image>();
  image->sprite = UiSkin::Picture(picture, kBadgePixels);
  image->preserveAspect = true;
  // The badge decorates a button; taps go through to it.
  image->raycastTarget = false;
  node->SetActive(false);
  return node;
}

void ShowExactly(const engine::Weak<engine::Node>& badge, bool shown) {
  if (engine::Node* node = badge.Get()) node->SetActive(shown);
}

}  // namespace

void AttentionMark::Start() {
  Subscribe(Attention::MSG_UPDATE_ALL, [this](const std::any&) { Actualize(); });
  // No message reaches the mark before it subscribes, so it catches up here on counts changed
  // since Make.
  Actualize();
}

void AttentionMark::Actualize() {
  // One Upgrade and one Warning under the path show the warning alone; None hides all three.
  AttentionType type = Attention::CheckAttention(path).mainAttentionType;
  ShowExactly(upgrade, type == AttentionType::Upgrade);
  ShowExactly(add, type == AttentionType::Unlock);
  ShowExactly(warning, type == AttentionType::Warning);
}

AttentionMark* AttentionMark::Make(engine::Node* parent, const std::string& path, float size) {
  engine::Node* node = Widgets::MakeNode("AttentionMark", parent);
  engine::RectTransform::Of(node)->Place({1, 1}, {-kCornerInset, -kCornerInset}, {size, size});
  auto* mark = node->AddBehaviour<AttentionMark>();
  mark->path = path;
  mark->upgrade = MakeBadge(node, "Upgrade", "UI/upgrade");
  mark->add = MakeBadge(node, "Add", "UI/plus");
  mark->warning = MakeBadge(node, "Warning", "UI/badge");
  // Needs the path and the three badges set above, since each badge was created hidden.
  mark->Actualize();
  return mark;
}

}  // namespace drumfield
