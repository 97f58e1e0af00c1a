#pragma once
#include <functional>
#include <string>

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace drumfield {

// The named elements the tutorial and scripts find ("offer.dailychest").
// The registry lives on a floor above the screens; the game's assembly
// installs it here, in each game. Without it names are simply not registered.
struct UiAnchors {
  // Registers `node` under `name`; with `forceRewrite` the last claim wins.
  std::function<void(engine::Node*, const std::string&, bool)> claim;
  // The live element registered under `name`, or null.
  std::function<engine::RectTransform*(const std::string&)> locate;

  static UiAnchors& Current();
  static void Install(UiAnchors anchors);

  static void Claim(engine::Node* node, const std::string& name, bool forceRewrite = false);
  static engine::RectTransform* Locate(const std::string& name);
};

}  // namespace drumfield
