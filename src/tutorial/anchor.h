#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace drumfield {

// A named UI element the tutorial can point at ("unit.Peasant"). Names are
// claimed afresh in every scene; without a forced rewrite the first element to
// claim a name keeps it.
class Anchor : public engine::Behaviour {
 public:
  std::string anchor;

  void Awake() override;
  void SetAnchor(const std::string& a, bool forceRewrite);

  // The live element registered under `anc`, or null.
  static engine::RectTransform* Locate(const std::string& anc);
  static bool HaveAnchor(const std::string& anc) { return Locate(anc) != nullptr; }
  static void ResetAnchors();

 private:
  static std::unordered_map<std::string, engine::Weak<engine::RectTransform>>& Cache();
};

}  // namespace drumfield
