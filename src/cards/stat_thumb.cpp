/*
 * Builds and drives one row that shows a stat either as text or as a line of boxes. Make creates
 * both displays along with the icon, name and upgrade sign, stores weak references to them and
 * then populates the row. Populate picks the display from the model's `boxes` flag and ends in
 * ShowValue, which writes the current value. AnimateFrom calls ShowValue again on each tween step
 * with an in-between value. Without a model, all three leave the row as it is.
 */
#include "src/cards/stat_thumb.h"

#include <cmath>

#include "engine/scene/templates.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/battle/units_config.h"
#include "src/battle_ui/object_slider.h"
#include "src/battle_ui/object_slider_entry.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;

constexpr int kStatIconPixels = 96;
constexpr float kStatIconSide = 62;
constexpr float kStatNameLeft = 84;
constexpr float kStatNameWidth = 300;
constexpr float kStatValuesLeft = 400;
constexpr float kStatTextSize = 38;
constexpr engine::Vec2 kStatBoxSize{52, 34};
constexpr float kStatBoxSpacing = 8;
constexpr float kStatBoxInset = 4;
constexpr float kStatSignSide = 44;
constexpr engine::Rgba kBonusColor{0.22f, 0.62f, 0.2f, 1};

engine::Node* BuildStatBox(engine::Node* parent) {
  engine::Node* box = Widgets::MakeNode("StatBox", parent);
  RectTransform::Of(box)->sizeDelta = kStatBoxSize;
  auto* entry = box->AddBehaviour<ObjectSliderEntry>();
  engine::Image* back = Widgets::MakeQuad(box, "Back", engine::Rgba::White());
  RectTransform::Of(back->node())->Stretch();
  engine::Image* fill = Widgets::MakeQuad(box, "Fill", engine::Rgba::White());
  RectTransform::Of(fill->node())->Stretch(kStatBoxInset, kStatBoxInset, kStatBoxInset, kStatBoxInset);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  back->raycastTarget = fill->raycastTarget = false;
  entry->back = back;
  entry->fill = fill;
  return box;
}

// A value on its way from `from` to `to`, as precise as the two ends, so a
// climbing number does not flicker through long fractions.
double ClimbStep(double from, double to, float t) {
  constexpr double kTenths = 10;
  const double value = from + (to - from) * double(t);
  // Two whole ends give whole steps: from 10 to 13 at t = 0.5, the value 11.5 shows as 12. If
  // either end has a fraction, the steps keep one decimal: from 1.5 to 2 at t = 0.5, the value
  // 1.75 shows as 1.8.
  const bool whole = from == std::floor(from) && to == std::floor(to);
  return whole ? std::round(value) : std::round(value * kTenths) / kTenths;
}

}  // namespace

std::string StatThumb::FormatStat(double value, bool bonus) {
  const StatThumbModel* m = model();
  // A gain of 5 gets a plus in front, and a percent sign behind if the config marks the stat so;
  // zero and negative gains get no plus. Without a model the percent sign is left out.
  const bool percents = m && UnitsConfigInUse().stats[m->stat].percents;
  return std::string(bonus && value > 0 ? "+" : "") + Formats::General(value) + (percents ? "%" : "");
}

void StatThumb::ShowValue(double value) {
  const StatThumbModel* m = model();
  if (!m) return;
  if (m->boxes) {
    if (auto* slider = boxSlider.Get()) {
      ObjectSliderModel boxes;
      boxes.boxColor = m->boxColor;
      boxes.boxDisabledColor = m->boxDisabledColor;
      boxes.max = int32_t(m->maxValue);
      // Whole boxes only.
      boxes.value = float(int(value));
      slider->Populate(std::any(boxes));
    }
  } else if (auto* text = currentValueText.Get()) {
    text->SetText(FormatStat(value, false));
  }
}

void StatThumb::Populate() {
  const StatThumbModel* m = model();
  if (!m) return;
  if (auto* slider = boxSlider.Get()) slider->node()->SetActive(m->boxes);
  if (auto* values = textValues.Get()) values->SetActive(!m->boxes);
  const std::string name = EnumName(m->stat);
  if (auto* image = icon.Get()) image->sprite = UiSkin::Picture("Stats/" + name, kStatIconPixels);
  if (auto* text = statNameText.Get()) text->SetText(Localization::Translate("stat." + name));
  // Any non-zero difference counts here, a negative one too. The bonus text sits inside
  // `textValues`, so a boxed row hides it, while the upgrade sign hangs on the row itself and
  // shows in both displays.
  const bool gains = m->bonusDiffValue != 0;
  if (auto* text = bonusDiffValueText.Get()) {
    text->node()->SetActive(gains);
    text->SetText(FormatStat(m->bonusDiffValue, true));
  }
  if (auto* sign = upgradeSign.Get()) sign->SetActive(gains);
  ShowValue(m->value);
}

void StatThumb::AnimateFrom(double from) {
  const StatThumbModel* m = model();
  if (!m || from == m->value) return;
  const double to = m->value;
  // The tween holds a weak reference and its own copies of both ends, so it draws nothing once the
  // row is gone and keeps its target if the model changes.
  engine::Weak<StatThumb> self = this;
  ShowValue(from);
  Tween([self, from, to](float t) {
    // The last step shows `to` itself, because ClimbStep may round it: an end of 2.25 would stay
    // at 2.3.
    if (StatThumb* row = self.Get()) row->ShowValue(t >= 1 ? to : ClimbStep(from, to, t));
  }, kClimbSeconds);
}

StatThumb* StatThumb::Make(engine::Node* parent, const StatThumbModel& shown) {
  engine::Node* root = Widgets::MakeNode("stat", parent);
  RectTransform::Of(root)->Place({0.5f, 1}, {0, 0}, kSize);
  auto* element = root->AddBehaviour<engine::LayoutElement>();
  element->preferredHeight = kSize.y;
  element->minHeight = kSize.y;
  auto* row = root->AddBehaviour<StatThumb>();

  auto* picture = Widgets::MakeQuad(root, "Icon", engine::Rgba::White());
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  RectTransform::Of(picture->node())->Place({0, 0.5f}, {6, 0}, {kStatIconSide, kStatIconSide});
  row->icon = picture;
  auto* name = Widgets::MakeLabel(root, "Name", "", kStatTextSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  name->bestFit = true;
  name->wrap = false;
  RectTransform::Of(name->node())->Place({0, 0.5f}, {kStatNameLeft, 0}, {kStatNameWidth, kSize.y - 10});
  row->statNameText = name;

  engine::Node* boxes = Widgets::MakeNode("Boxes", root);
  // At the row's width of 820, the margins of 400 and 60 leave 360, enough for six boxes: 6 * 52 +
  // 5 * 8 = 352.
  RectTransform::Of(boxes)->Stretch(kStatValuesLeft, 0, 60, 0);
  auto* layout = boxes->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kStatBoxSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  // The layout only places the boxes; their 52 by 34 size comes from BuildStatBox.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  auto* slider = boxes->AddBehaviour<ObjectSlider>();
  // Static, so the template is made on the first call and shared by later rows.
  static const engine::ObjectTemplate kStatBoxTemplate =
      engine::Templates::Make("StatBox", BuildStatBox, &typeid(ObjectSliderEntry));
  slider->boxTemplate = kStatBoxTemplate;
  row->boxSlider = slider;

  engine::Node* values = Widgets::MakeNode("TextValues", root);
  RectTransform::Of(values)->Stretch(kStatValuesLeft, 0, 60, 0);
  row->textValues = values;
  auto* current = Widgets::MakeLabel(values, "Current", "", kStatTextSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  RectTransform::Of(current->node())->Place({0, 0.5f}, {0, 0}, {200, kSize.y});
  row->currentValueText = current;
  auto* bonus = Widgets::MakeLabel(values, "Bonus", "", kStatTextSize, kBonusColor, engine::TextAnchor::MiddleLeft);
  RectTransform::Of(bonus->node())->Place({0, 0.5f}, {210, 0}, {160, kSize.y});
  row->bonusDiffValueText = bonus;

  auto* sign = Widgets::MakePicture(root, "UpgradeSign", UiSkin::Picture("UI/upgrade", kStatIconPixels));
  RectTransform::Of(sign->node())->Place({1, 0.5f}, {-6, 0}, {kStatSignSide, kStatSignSide});
  row->upgradeSign = sign->node();

  // Comes last, because Populate skips each part whose reference is not yet set.
  row->Populate(std::any(shown));
  return row;
}

}  // namespace drumfield
