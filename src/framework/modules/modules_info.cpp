/*
 * Rebuilds the whole progress text from Game's two module lists on each progress message and
 * writes it to a text label found among the node's children.
 */
#include "src/framework/modules/modules_info.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "src/framework/modules/game.h"

namespace drumfield {

void ModulesInfo::Awake() {
  text_.clear();
  label_ = node()->GetBehaviourInChildren<engine::Text>(true);
  if (auto* label = label_.Get()) label->SetText("");
  Subscribe(Game::MSG_ONPROGRESS, [this](const std::any&) {
    if (Game::IsDebug()) Redraw();
  });
}

void ModulesInfo::Start() {
  if (Game::IsDebug()) Redraw();
}

std::string ModulesInfo::BuildText() {
  std::string text;
  const auto& activated = Game::ActivatedModules();
  for (const auto& name : Game::AllModules()) {
    // A listed module that is missing from the activated set gets alpha 99 and no "Done".
    bool done = activated.count(name) > 0;
    text += "<color=#ffffff";
    text += done ? "ff" : "99";
    text += ">";
    text += name;
    text += "...";
    if (done) text += " Done";
    text += "\n";
    text += "</color>";
  }
  return text;
}

void ModulesInfo::Redraw() {
  text_ = BuildText();
  // The label is held weakly, so it is fetched again here and skipped once gone.
  if (auto* label = label_.Get()) label->SetText(text_);
}

}  // namespace drumfield
