#pragma once
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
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

  // Claims `anchor` as soon as the element exists, and again when it first
  // runs, for names filled in after the behaviour was added.
  void Awake() override;
  void Start() override;
  void SetAnchor(const std::string& a, bool forceRewrite);

  // Puts an Anchor on `node` (or reuses the one there) and claims `name`.
  static Anchor* Add(engine::Node* node, const std::string& name, bool forceRewrite = false);

  // The live element registered under `anc`, or null.
  static engine::RectTransform* Locate(const std::string& anc);
  static bool HaveAnchor(const std::string& anc) { return Locate(anc) != nullptr; }
  static void ResetAnchors();

  // The window point at the centre of the element registered under `anc`,
  // when it is live, shown and on a canvas.
  static std::optional<engine::Vec2> ScreenPoint(const std::string& anc);
  // Lets the script verbs tapnode and dragnode find elements by anchor name
  // (once per process; later calls do nothing).
  static void RegisterLocator();

 private:
  static std::unordered_map<std::string, engine::Weak<engine::RectTransform>>& Cache();
};

}  // namespace drumfield
