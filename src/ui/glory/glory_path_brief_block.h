#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The summary of the glory track: how far the player is along the stretch
// of the next reward ("2/5"). A finished track hides its bar.
class GloryPathBriefBlock : public Common {
 public:
  // The bar as a whole, its fill and its count.
  engine::Weak<engine::Node> bar;
  engine::Weak<engine::Image> slider;
  engine::Weak<engine::Text> countText;
  // The next reward's picture, beside the bar.
  engine::Weak<engine::Image> nextReward;

  void Populate() override;
  using Common::Populate;

  // The count text of the glory `g` between the milestones `b` and `n`;
  // glory past a reward still waiting shows as it is ("7/5").
  static std::string CountText(double g, double b, double n);

  // A summary bar of `size` under `parent`.
  static GloryPathBriefBlock* Build(engine::Node* parent, engine::Vec2 size);
  // The same parts on an existing node (the lobby header's slot).
  static GloryPathBriefBlock* BuildOn(engine::Node* node);
};

// The lobby header's slot of the glory summary. The bar itself is the
// GloryPathBriefBlock on the same node, which the header redraws; shown, the
// slot redraws only its own base.
class PathOfGloryBrief : public Common {
 public:
  void OnEnable() override { Common::Populate(); }
};

}  // namespace drumfield
