/*
 * Lays out the glory screen from the top down (title, summary block, two column heads, scrolling
 * list) and refreshes it without rebuilding it. Build stores weak links to the block and the list
 * in the menu, and Populate follows them to redraw the block and then the rows. Reward updates and
 * language switches both lead to that same Populate.
 */
#include "src/ui/glory/glory_path_menu.h"

#include "engine/ui/rect_transform.h"
#include "src/economy/pick_resource.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/text/localization.h"
#include "src/ui/glory/glory_path_entry_thumb.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kGloryTitleTop = 36;
constexpr float kGloryTitleHeight = 100;
constexpr engine::Vec2 kGloryBriefSize{720, 84};
constexpr float kGloryBriefTop = 140;
constexpr float kColumnHeadTop = 236;
constexpr float kColumnHeadHeight = 56;
constexpr float kGloryListInset = 36;
// Leaves 8 units under the column heads, which end at 236 + 56 = 292. Moving one of the bands
// above means moving those below it too.
constexpr float kGloryListTop = 300;
constexpr engine::Rgba kFreeHeadColor{0.2f, 0.55f, 0.25f, 1};
constexpr engine::Rgba kPremiumHeadColor{0.62f, 0.35f, 0.75f, 1};

}  // namespace

void GloryPathMenu::Awake() {
  auto redraw = [this](const std::any&) {
    // A message that arrives while the menu is hidden is dropped and not remembered here.
    if (node()->activeInHierarchy()) Populate();
  };
  Subscribe(RewardMessages::MSG_GLOBAL_UPDATE, redraw);
  Subscribe(Localization::MSG_SWITCH_LANGUAGE, redraw);
}

void GloryPathMenu::Populate() {
  if (auto* b = brief.Get()) b->Populate();
  RedrawRows();
}

void GloryPathMenu::RedrawRows() {
  GloryPathList* list = pathList.Get();
  engine::Node* rows = list ? list->list.Get() : nullptr;
  if (!rows) return;
  // The thumbs redraw with the entries they already hold, so a changed set of entries does not
  // show up this way; that takes the list's own redraw message.
  for (auto* thumb : Utils::GetChildren<GloryPathEntryThumb>(rows)) thumb->Populate();
}

GloryPathMenu* GloryPathMenu::Build(engine::Node* parent, const std::string& titleKey) {
  auto* title = Widgets::MakeLabel(parent, "Title", titleKey, UiSkin::kTitleSize * 1.2f, UiSkin::kInk);
  engine::RectTransform::Of(title->node())->Place({0.5f, 1}, {0, -kGloryTitleTop}, {900, kGloryTitleHeight});
  auto* briefBlock = GloryPathBriefBlock::Build(parent, kGloryBriefSize);
  engine::RectTransform::Of(briefBlock->node())->Place({0.5f, 1}, {0, -kGloryBriefTop}, kGloryBriefSize);

  auto head = [&](const char* name, const char* key, engine::Rgba color, float x) {
    auto* ribbon = Widgets::MakeQuad(parent, name, color);
    ribbon->sprite = UiSkin::Button(UiSkin::ButtonColor::Disabled);
    ribbon->type = engine::Image::Type::Sliced;
    ribbon->raycastTarget = false;
    engine::RectTransform::Of(ribbon->node())
        ->Place({0.5f, 1}, {x, -kColumnHeadTop}, {GloryPathRewardBlock::kWidth, kColumnHeadHeight});
    auto* text = Widgets::MakeLabel(ribbon->node(), "Text", key, UiSkin::kSmallTextSize, UiSkin::kLightText);
    engine::RectTransform::Of(text->node())->Stretch(10, 8, 10, 2);
  };
  // The heads are as wide as the reward tiles, 330, and centred 260 to either side, so they cover
  // 95 to 425 units from the middle.
  head("FreeHead", "glorypath.free", kFreeHeadColor, -260);
  head("PremiumHead", "glorypath.premium", kPremiumHeadColor, 260);

  GloryPathList* list = GloryPathList::Build(parent, kGloryListInset, kGloryListInset, kGloryListInset, kGloryListTop);
  auto* menu = parent->AddBehaviour<GloryPathMenu>();
  menu->brief = briefBlock;
  menu->pathList = list;
  return menu;
}

}  // namespace drumfield
