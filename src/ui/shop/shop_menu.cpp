/*
 * Fills the shop's scroll list and decides where it starts. Build creates the list and its
 * snapper; Populate empties the list, has ShopAllSections fill it, records each section's title by
 * resource in anchors_, and then scrolls to the title the opening asks for or to the top.
 * SectionTitle reads that record, so it finds nothing before the first Populate.
 */
#include "src/ui/shop/shop_menu.h"

#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "src/economy/shop.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/text/localization.h"
#include "src/ui/shop/shop_entry_thumb.h"
#include "src/ui/shop/shop_sections.h"
#include "src/ui/widgets/ui_anchors.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kShopScreenTitleTop = 40;
constexpr float kShopScreenTitleHeight = 110;
constexpr float kShopListInset = 40;
constexpr float kShopListTop = 160;

}  // namespace

void ShopMenu::Awake() {
  // A hidden menu skips the rebuild. A visible one goes through all of Populate, so its scroll
  // position is set anew as well.
  Subscribe(Localization::MSG_SWITCH_LANGUAGE, [this](const std::any&) {
    if (node()->activeInHierarchy()) Populate();
  });
}

void ShopMenu::Populate() {
  engine::Node* content = list.Get();
  if (!content) return;
  Utils::RemoveChildrenImmediate(content);
  // The old entries point at titles that were just removed, so they go together with the rows.
  anchors_.clear();
  const std::vector<ShopSection>& sections = Shop::GetSections();
  const std::vector<ShopSectionThumb*> titles = ShopAllSections::Fill(content, sections);
  for (size_t i = 0; i < sections.size() && i < titles.size(); ++i) {
    // A later section of the same resource takes the shortcut over.
    anchors_[sections[i].anchorEntity] = engine::RectTransform::Of(titles[i]->node());
    UiAnchors::Claim(titles[i]->node(), sections[i].titleKey, true);
  }
  std::optional<ResourceId> anchor = anchorOfOpening ? anchorOfOpening(modelObject) : std::nullopt;
  // None counts as no shortcut. A resource without a section gives a null target too, and the list
  // then starts at its top.
  engine::RectTransform* target = anchor && *anchor != ResourceId::None ? SectionTitle(*anchor) : nullptr;
  if (target) {
    SnapTo(target);
  } else if (auto* s = snap.Get(); s && s->scroll) {
    // Opened without a shortcut, the shop starts at its top.
    if (auto* rect = s->scroll->content.Get()) rect->anchoredPosition.y = 0;
  }
}

engine::RectTransform* ShopMenu::SectionTitle(ResourceId anchor) {
  // Uses find, not operator[], so asking for an unknown resource adds no empty entry.
  auto found = anchors_.find(anchor);
  return found == anchors_.end() ? nullptr : found->second.Get();
}

void ShopMenu::SnapTo(engine::RectTransform* target) {
  if (auto* s = snap.Get()) s->SnapTo(target, 0, false);
}

ShopMenu* ShopMenu::Build(engine::Node* parent, const std::string& titleKey) {
  auto* title = Widgets::MakeLabel(parent, "Title", titleKey, UiSkin::kTitleSize * 1.2f, UiSkin::kInk);
  engine::RectTransform::Of(title->node())->Place({0.5f, 1}, {0, -kShopScreenTitleTop}, {900, kShopScreenTitleHeight});
  engine::Node* content = Widgets::MakeScrollList(parent, "ShopList", kRowSpacing);
  engine::Node* view = content->parent();
  // The title takes 40 + 110 = 150 from the top, so a list starting at 160 leaves a gap of 10.
  engine::RectTransform::Of(view)->Stretch(kShopListInset, kShopListInset, kShopListInset, kShopListTop);
  if (auto* column = content->GetBehaviour<engine::VerticalLayoutGroup>()) column->padding.bottom = kShopListInset;
  auto* menu = parent->AddBehaviour<ShopMenu>();
  menu->list = content;
  auto* snapper = view->AddBehaviour<ScrollSnap>();
  snapper->scroll = view->GetBehaviour<engine::ScrollRect>();
  menu->snap = snapper;
  return menu;
}

}  // namespace drumfield
