#pragma once
#include <map>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"
#include "src/framework/modules/message_key.h"
#include "src/ui/widgets/scroll_snap.h"

namespace drumfield {

// The glory track as a vertical list, the end of the track on top, which
// scrolls to the reward the player should look at next.
class GloryPathList : public Common, public SingleInstance<GloryPathList> {
 public:
  // No data: the list is built again.
  static inline const MessageKey MSG_REDRAW_GLORY_PATH = MessageKey::Token();
  // The entry snapped to ends this far below the top of the view.
  static constexpr float kSnapBelowTop = 300;


  engine::Weak<engine::Node> list;
  engine::Weak<ScrollSnap> snap;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Populate() override;
  using Common::Populate;
  // Snaps to the first claimable entry with a reward left, else the last
  // claimable one, else the start.
  void SnapToNeeded();
  void SnapTo(engine::RectTransform* target);
  // The row of the entry starting at `start`, or null.
  engine::RectTransform* Row(double start);

  // The list under `parent`, stretched over it with these margins.
  static GloryPathList* Build(engine::Node* parent, float left, float bottom, float right, float top);

 private:
  std::map<double, engine::Weak<engine::RectTransform>> rows_;
  bool built_ = false;
};

}  // namespace drumfield
