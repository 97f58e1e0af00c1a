#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"
#include "src/tutorial/attention.h"

namespace drumfield {

// A badge that shows what waits under its path: an upgrade arrow, a plus for
// something to unlock or a warning, and nothing when the path is quiet.
class AttentionMark : public Common {
 public:
  // Badge size in canvas units and how far it sits in from its corner.
  static constexpr float kBadgeSize = 64;
  static constexpr float kCornerInset = 8;

  std::string path;
  engine::Weak<engine::Node> upgrade;
  engine::Weak<engine::Node> add;
  engine::Weak<engine::Node> warning;

  void Start() override;
  void Actualize();

  // A mark in the top right corner of `parent` (a button, a card) with its
  // three badges, already showing the path's state.
  static AttentionMark* Make(engine::Node* parent, const std::string& path, float size = kBadgeSize);
};

}  // namespace drumfield
