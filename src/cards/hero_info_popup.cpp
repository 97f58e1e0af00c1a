/*
 * Fills a popup with one row per stat, explaining what each means. Build makes the window and its
 * empty scroll list once; each Populate clears the list and has StatInfo::Make add a row for every
 * stat of the model, in the model's order. A row takes its icon, name and description from the
 * stat's enum name.
 */
#include "src/cards/hero_info_popup.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/text/localization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;

constexpr engine::Vec2 kInfoWindowSize{960, 1400};
constexpr float kInfoRowHeight = 180;
constexpr float kInfoTitleHeight = 64;
constexpr float kInfoIconSide = 90;
constexpr float kInfoTextLeft = 120;
constexpr int kInfoIconPixels = 128;

}  // namespace

void HeroInfoPopup::Populate() {
  const HeroInfoPopupModel* m = model();
  engine::Node* rows = list.Get();
  // Without a model or a list, the rows already there stay as they are.
  if (!m || !rows) return;
  for (const auto& child : rows->children()) {
    // Destroyed rows are switched off too, so they are out of view even if they are still in the
    // tree while the new ones are added.
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
  for (StatId stat : m->stats) StatInfo::Make(rows, stat);
}

engine::Node* HeroInfoPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "heropopup.statsTitle", kInfoWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<HeroInfoPopup>();
  engine::Node* scroll = Widgets::MakeNode("Scroll", parts.content);
  RectTransform::Of(scroll)->Stretch();
  popup->list = Widgets::MakeScrollList(scroll, "List", 8);
  RectTransform::Of(popup->list->parent())->Stretch();
  // The listener holds the popup weakly and checks it, so a click after its destruction does
  // nothing.
  engine::Weak<HeroInfoPopup> self = popup;
  parts.close->onClick.AddListener([self] { if (self) PanelKitExtensions::CloseKitPopup(self.Get()); });
  return parts.panel->node();
}

void StatInfo::Populate() {
  const StatId* stat = model();
  if (!stat) return;
  // This name picks the picture and both translations, so a new stat needs all three under it.
  const std::string name = EnumName(*stat);
  if (auto* image = icon.Get()) image->sprite = UiSkin::Picture("Stats/" + name, kInfoIconPixels);
  if (auto* label = title.Get()) label->SetText(Localization::Translate("stat." + name));
  if (auto* label = text.Get()) label->SetText(Utils::HighlightBoldText(Localization::Translate("statDesc." + name), kBoldColor));
}

StatInfo* StatInfo::Make(engine::Node* parent, StatId stat) {
  engine::Node* root = Widgets::MakeNode("statinfo", parent);
  auto* element = root->AddBehaviour<engine::LayoutElement>();
  element->preferredHeight = element->minHeight = kInfoRowHeight;
  auto* row = root->AddBehaviour<StatInfo>();
  auto* picture = Widgets::MakeQuad(root, "Icon", engine::Rgba::White());
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  RectTransform::Of(picture->node())->Place({0, 0.5f}, {10, 0}, {kInfoIconSide, kInfoIconSide});
  row->icon = picture;
  auto* name = Widgets::MakeLabel(root, "Title", "", UiSkin::kLabelSize, UiSkin::kInk, engine::TextAnchor::UpperLeft);
  RectTransform::Of(name->node())->Place({0, 1}, {kInfoTextLeft, -6}, {kInfoWindowSize.x - 2 * kInfoTextLeft, kInfoTitleHeight});
  row->title = name;
  auto* line = Widgets::MakeLabel(root, "Text", "", UiSkin::kSmallTextSize, UiSkin::kInk, engine::TextAnchor::UpperLeft);
  // The title starts 6 down and is 64 high, so the text begins at 70, right beneath it.
  RectTransform::Of(line->node())->Stretch(kInfoTextLeft, 4, 10, kInfoTitleHeight + 6);
  row->text = line;
  row->Populate(std::any(stat));
  return row;
}

}  // namespace drumfield
