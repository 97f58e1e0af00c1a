/*
 * Builds the shop catalogue as one flat run of children under a content node: for each section a
 * title line, then its tiles in rows of up to three. Fill does the building and only appends, so
 * ShopAllSections::Populate clears its list first and a repeated call replaces the catalogue
 * instead of stacking a second one. Title lines and tiles are each built first and given their
 * model right after.
 */
#include "src/ui/shop/shop_sections.h"

#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/text/localization.h"
#include "src/ui/shop/shop_entry_thumb.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kColumns = 3;
constexpr float kTileSpacing = 24;
constexpr float kRibbonSide = 60;
constexpr float kRibbonEdge = 10;

// The row reports its height to the list above it, while its own group only positions the tiles:
// with the control and expand flags off, each tile keeps the size it was built with.
engine::Node* TileRow(engine::Node* parent) {
  engine::Node* row = Widgets::MakeNode("Row", parent);
  auto* size = row->AddBehaviour<engine::LayoutElement>();
  size->preferredHeight = ShopEntryThumb::kHeight;
  auto* layout = row->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kTileSpacing;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return row;
}

}  // namespace

void ShopSectionThumb::Populate() {
  const ShopSection* section = model();
  if (!section) return;
  if (auto* t = title.Get()) t->SetText(Localization::Translate(section->titleKey));
  if (engine::Node* own = entries.Get()) Utils::RemoveChildrenImmediate(own);
}

ShopSectionThumb* ShopSectionThumb::Build(engine::Node* parent) {
  engine::Node* line = Widgets::MakeNode("SectionTitle", parent);
  auto* size = line->AddBehaviour<engine::LayoutElement>();
  size->preferredHeight = kHeight;
  auto* ribbon = Widgets::MakeQuad(line, "Ribbon", engine::Rgba::White());
  ribbon->sprite = UiSkin::Button(UiSkin::ButtonColor::Blue);
  ribbon->type = engine::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  engine::RectTransform::Of(ribbon->node())->Stretch(kRibbonSide, kRibbonEdge, kRibbonSide, kRibbonEdge);
  auto* text = Widgets::MakeLabel(ribbon->node(), "Text", "", UiSkin::kLabelSize, UiSkin::kLightText);
  engine::RectTransform::Of(text->node())->Stretch(20, 14, 20, 4);
  engine::Node* own = Widgets::MakeNode("Entries", line);
  engine::RectTransform::Of(own)->Stretch();
  auto* thumb = line->AddBehaviour<ShopSectionThumb>();
  thumb->title = text;
  thumb->entries = own;
  return thumb;
}

std::vector<ShopSectionThumb*> ShopAllSections::Fill(engine::Node* content, const std::vector<ShopSection>& sections) {
  std::vector<ShopSectionThumb*> titles;
  for (const ShopSection& section : sections) {
    ShopSectionThumb* title = ShopSectionThumb::Build(content);
    title->Populate(section);
    titles.push_back(title);
    // Starting again from null gives every section rows of its own; a section without entries gets
    // just its title line.
    engine::Node* row = nullptr;
    for (size_t i = 0; i < section.entries.size(); ++i) {
      // Seven entries open rows at i = 0, 3 and 6, the last holding a single tile. Since i = 0
      // opens one, `row` is set before the first tile needs it.
      if (i % kColumns == 0) row = TileRow(content);
      ShopEntryThumb::Build(row)->Populate(section.entries[i]);
    }
  }
  return titles;
}

void ShopAllSections::Populate() {
  engine::Node* content = list.Get();
  if (!content) return;
  // Cleared before the model is looked at, so without a model the list ends up empty.
  Utils::RemoveChildrenImmediate(content);
  if (const auto* sections = model()) Fill(content, *sections);
}

}  // namespace drumfield
