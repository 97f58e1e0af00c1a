#pragma once
#include <any>
#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"
#include "src/ui/widgets/scroll_snap.h"

namespace drumfield {

// The shop section of the lobby: a title line per section of the
// catalogue, then its offer tiles, three to a row. Opened for a resource
// (the plus of the gold counter, say), it scrolls to that resource's section.
class ShopMenu : public Common {
 public:
  static constexpr float kRowSpacing = 26;

  // The rows and titles go here (the scroll list's content).
  engine::Weak<engine::Node> list;
  engine::Weak<ScrollSnap> snap;
  // The resource the opening asks to scroll to; the lobby installs it, as
  // the opening is the lobby's own record.
  std::function<std::optional<ResourceId>(const std::any&)> anchorOfOpening;

  void Awake() override;
  void Populate() override;
  using Common::Populate;
  // Puts the top of `target` at the top of the view.
  void SnapTo(engine::RectTransform* target);
  // The title line of a resource's section, or null.
  engine::RectTransform* SectionTitle(ResourceId anchor);

  // The section screen under `parent`: backdrop, title and the list.
  static ShopMenu* Build(engine::Node* parent, const std::string& titleKey);

 private:
  std::unordered_map<ResourceId, engine::Weak<engine::RectTransform>> anchors_;
};

}  // namespace drumfield
