/*
 * Both the switch message and enabling lead to Refresh, which rebuilds the whole text from the
 * key; a node without a text control is skipped.
 */
#include "src/framework/text/localized_text.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "src/framework/text/localization.h"

namespace drumfield {

void LocalizedText::Awake() {
  Subscribe(Localization::MSG_SWITCH_LANGUAGE, [this](const std::any&) { Refresh(); });
}

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::Refresh() {
  if (auto* text = node()->GetBehaviour<engine::Text>()) text->SetText(prefix + Localization::Translate(key) + suffix);
}

}  // namespace drumfield
