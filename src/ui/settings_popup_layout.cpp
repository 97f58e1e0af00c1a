/*
 * Builds the settings popup and its language button in code, and holds the measures they share
 * with the later layout changes. Build places rows at fixed distances from the top of the content,
 * stores the parts in a SettingsPopup and wires the buttons. SettingsPopup::Populate then calls
 * ArrangeBottomButtons and FitWindow to adapt the bottom buttons and the window height to what is
 * on show. Restarting and skipping the tutorial both pass through ConfirmPopup before anything
 * happens.
 */
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/modules/game.h"
#include "src/framework/text/language_button.h"
#include "src/framework/text/localization.h"
#include "src/ui/confirm_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/settings_popup.h"
#include "src/ui/slider_value_text.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// Tall enough for the reset button with the version line close below it.
constexpr engine::Vec2 kWindowSize{940, 1000};
constexpr float kRowHeight = 96;
constexpr float kLabelWidth = 250;
constexpr float kLabelGap = 20;
constexpr float kValueWidth = 150;
// The tops are measured down from the content's top edge and must leave room for the row above:
// sound takes 20 to 116, music 150 to 246, the language buttons 380 to 510.
constexpr float kSoundRowTop = 20;
constexpr float kMusicRowTop = 150;
constexpr float kLanguageTitleTop = 300;
constexpr float kLanguagesTop = 380;
constexpr float kLanguagesHeight = 130;
// Both bottom buttons hang at this depth. kResetBand is derived from it, so moving it also changes
// how much the window shrinks.
constexpr float kResetTop = 590;
constexpr engine::Vec2 kResetSize{520, 112};
constexpr float kVersionHeight = 56;
// The band the reset button takes below the languages; the window loses it
// when the button is hidden.
constexpr float kResetBand = kResetTop + kResetSize.y - (kLanguagesTop + kLanguagesHeight);
constexpr engine::Vec2 kLanguageButtonSize{370, 120};
constexpr engine::Vec2 kFlagSize{88, 66};
constexpr float kSelectedMarkSize = 60;
// Two buttons and one gap take 370 + 30 + 370 = 770 units, within the 828 that Build counts on for
// a row; three would ask for 1170.
constexpr float kLanguageGap = 30;
constexpr const char* kRestartQuestionKey = "settings.restartConfirm";
constexpr const char* kSkipQuestionKey = "settings.skipTutorialConfirm";
// Two buttons in the reset band stand this far from its middle, this wide.
constexpr float kPairedOffset = 225;
// At 225 from the middle, each button's inner edge is 225 - 205 = 20 away from it. That leaves a
// gap of 40 and a total span of 860, inside the 940 wide window.
constexpr float kPairedWidth = 410;

// Places a node by its top-left corner, `top` below the top of its parent.
void PlaceTopLeft(engine::Node* node, float left, float top, engine::Vec2 size) {
  auto* rt = engine::RectTransform::Of(node);
  rt->SetAnchors({0, 1}, {0, 1});
  rt->pivot = {0, 1};
  // Positions grow upwards, so a distance down from the top turns negative: a top of 150 becomes
  // -150.
  rt->anchoredPosition = {left, -top};
  rt->sizeDelta = size;
}

void PlaceTopStretched(engine::Node* node, float top, float height) {
  auto* rt = engine::RectTransform::Of(node);
  rt->SetAnchors({0, 1}, {1, 1});
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -top};
  // The anchors already span the parent's width, so a width delta of 0 means exactly as wide as
  // the parent.
  rt->sizeDelta = {0, height};
}

// Lays out label, slider and value from left to right, with the slider taking what the fixed parts
// leave. For a width of 828 that is 828 - 250 - 20 - 150 = 408, from 270 to 678, where the value
// begins.
engine::Slider* VolumeRow(engine::Node* content, const char* name, const char* labelKey, float top, float width) {
  auto* label = Widgets::MakeLabel(content, std::string(name) + "Label", labelKey, UiSkin::kLabelSize, UiSkin::kInk,
                                   engine::TextAnchor::MiddleLeft);
  PlaceTopLeft(label->node(), 0, top, {kLabelWidth, kRowHeight});
  auto* slider = Widgets::MakeSlider(content, name);
  float sliderWidth = width - kLabelWidth - kLabelGap - kValueWidth;
  // A slider 0.4 of the row high, starting 0.3 down, sits in the row's middle: 38.4 units with
  // 28.8 above and below.
  PlaceTopLeft(slider->node(), kLabelWidth + kLabelGap, top + kRowHeight * 0.3f, {sliderWidth, kRowHeight * 0.4f});
  auto* value = Widgets::MakeLabel(content, std::string(name) + "Value", "", UiSkin::kLabelSize, UiSkin::kInk,
                                   engine::TextAnchor::MiddleRight);
  value->wrap = false;
  PlaceTopLeft(value->node(), width - kValueWidth, top, {kValueWidth, kRowHeight});
  auto* percent = slider->node()->AddBehaviour<SliderValueText>();
  percent->text = value;
  // Called once the label is attached, since that was created with empty text.
  percent->Actualize();
  return slider;
}

engine::Node* BuildLanguageButton(engine::Node* parent) {
  auto* button = Widgets::MakeButton(parent, "LanguageButton", "", UiSkin::ButtonColor::Blue);
  engine::Node* node = button->node();
  engine::RectTransform::Of(node)->sizeDelta = kLanguageButtonSize;
  // The languages row controls its children's size, so the button has to state its preferred size
  // here; the sizeDelta above does not tell a layout group anything.
  auto* size = node->AddBehaviour<engine::LayoutElement>();
  size->preferredWidth = kLanguageButtonSize.x;
  size->preferredHeight = kLanguageButtonSize.y;

  engine::Node* flag = Widgets::MakeNode("Icon", node);
  engine::RectTransform::Of(flag)->Place({0, 0.5f}, {28, 6}, kFlagSize);
  auto* icon = flag->AddBehaviour<engine::Image>();
  icon->preserveAspect = true;
  // Neither the flag nor the check mark takes taps, so the button underneath gets them.
  icon->raycastTarget = false;

  auto* name = Widgets::MakeLabel(node, "Name", "", UiSkin::kSmallTextSize + 6, UiSkin::kLightText,
                                  engine::TextAnchor::MiddleLeft);
  name->wrap = false;
  auto* nameRect = engine::RectTransform::Of(name->node());
  // The name starts after the flag: 28 + 88 + 18 = 134 units from the left. A change to the flag's
  // offset of 28 has to be repeated here.
  nameRect->Stretch(28 + kFlagSize.x + 18, 18, 12, 6);

  engine::Node* mark = Widgets::MakeNode("Selected", node);
  // The positive offsets push the mark 14 units past the button's top right corner.
  engine::RectTransform::Of(mark)->Place({1, 1}, {14, 14}, {kSelectedMarkSize, kSelectedMarkSize});
  auto* check = mark->AddBehaviour<engine::Image>();
  check->sprite = UiSkin::CheckIcon();
  check->raycastTarget = false;
  mark->SetActive(false);

  auto* language = node->AddBehaviour<LanguageButton>();
  language->selected = mark;
  language->icon = icon;
  language->text = name;
  engine::Weak<LanguageButton> self = language;
  // The listener holds the behaviour weakly, because Populate destroys and rebuilds these buttons
  // each time it runs.
  button->onClick.AddListener([self] { if (self) self->Click(); });
  return node;
}

}  // namespace

engine::ObjectTemplate SettingsPopup::LanguageButtonTemplate() {
  // A template is code, made once; it holds no state of a game.
  static engine::ObjectTemplate made =
      engine::Templates::Make("LanguageButton", BuildLanguageButton, &typeid(LanguageButton));
  return made;
}

void SettingsPopup::FitWindow(bool withReset) {
  if (engine::Node* frame = window.Get()) {
    // The band is 590 + 112 - (380 + 130) = 192 units, so the window is 1000 high with a bottom
    // button and 808 without.
    engine::RectTransform::Of(frame)->sizeDelta = {kWindowSize.x, kWindowSize.y - (withReset ? 0 : kResetBand)};
  }
}

void SettingsPopup::ArrangeBottomButtons(bool withReset, bool withSkip) {
  // Only when both show are they narrowed and moved apart, skip to the left and reset to the
  // right. A single one takes the full 520 width in the middle; placing a hidden one as well does
  // no harm.
  const bool both = withReset && withSkip;
  const engine::Vec2 size = both ? engine::Vec2{kPairedWidth, kResetSize.y} : kResetSize;
  if (engine::Node* reset = resetButton.Get()) {
    engine::RectTransform::Of(reset)->Place({0.5f, 1}, {both ? kPairedOffset : 0, -kResetTop}, size);
  }
  if (engine::Node* skip = skipTutorialButton.Get()) {
    engine::RectTransform::Of(skip)->Place({0.5f, 1}, {both ? -kPairedOffset : 0, -kResetTop}, size);
  }
}

engine::Node* SettingsPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "settings.title", kWindowSize);
  engine::Node* content = parts.content;
  // 940 less 56 on either side leaves 828 for the volume rows.
  const float width = kWindowSize.x - 2 * 56;
  auto* popup = parts.panel->node()->AddBehaviour<SettingsPopup>();
  popup->window = parts.window;

  popup->sound = VolumeRow(content, "sound", "settings.sound", kSoundRowTop, width);
  popup->music = VolumeRow(content, "music", "settings.music", kMusicRowTop, width);

  auto* languageTitle = Widgets::MakeLabel(content, "LanguageLabel", "settings.language", UiSkin::kLabelSize);
  PlaceTopStretched(languageTitle->node(), kLanguageTitleTop, kRowHeight * 0.8f);
  engine::Node* languages = Widgets::MakeNode("Languages", content);
  PlaceTopStretched(languages, kLanguagesTop, kLanguagesHeight);
  auto* row = languages->AddBehaviour<engine::HorizontalLayoutGroup>();
  row->spacing = kLanguageGap;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  // The row sizes its buttons but does not expand them, so they keep their preferred size and
  // stand together in the centre instead of spreading over the whole width.
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  popup->languages = languages;
  popup->languageButtonTemplate = LanguageButtonTemplate();

  auto* reset = Widgets::MakeButton(content, "Reset", "settings.restart", UiSkin::ButtonColor::Red);
  engine::RectTransform::Of(reset->node())->Place({0.5f, 1}, {0, -kResetTop}, kResetSize);
  popup->resetButton = reset->node();
  // Starts in the same place as the reset button; ArrangeBottomButtons separates them when
  // Populate runs.
  auto* skip = Widgets::MakeButton(content, "SkipTutorial", "settings.skipTutorial", UiSkin::ButtonColor::Blue);
  engine::RectTransform::Of(skip->node())->Place({0.5f, 1}, {0, -kResetTop}, kResetSize);
  popup->skipTutorialButton = skip->node();

  auto* version = Widgets::MakeLabel(content, "Version", "", UiSkin::kSmallTextSize, UiSkin::kInk);
  auto* versionRect = engine::RectTransform::Of(version->node());
  // Anchored to the bottom edge, unlike the rows above, so it stays there whatever the content's
  // height.
  versionRect->SetAnchors({0, 0}, {1, 0});
  versionRect->pivot = {0.5f, 0};
  versionRect->anchoredPosition = {0, 0};
  versionRect->sizeDelta = {0, kVersionHeight};
  popup->version = version;

  // The close, reset and skip listeners share this weak handle, so a click after the popup is gone
  // does nothing.
  engine::Weak<SettingsPopup> self = popup;
  parts.close->onClick.AddListener([self] { if (self) self->Close(); });
  // Starting over asks first: a slip of the finger must not wipe the profile.
  reset->onClick.AddListener([self] {
    auto* manager = PopupManager::Instance();
    if (!manager || !self) return;
    // The answer comes later, when the popup may be gone, so the callback checks the handle again
    // before restarting.
    manager->OpenPopup(ConfirmPopup::kName, ConfirmRequest{kRestartQuestionKey, [self] {
                                                             if (!self) return;
                                                             self->Restart();
                                                             // Back on top, it shows the fresh profile.
                                                             self->Populate();
                                                           }});
  });
  // Asked first too: the guided first battles cannot be brought back.
  skip->onClick.AddListener([self] {
    auto* manager = PopupManager::Instance();
    if (!manager || !self) return;
    manager->OpenPopup(ConfirmPopup::kName, ConfirmRequest{kSkipQuestionKey, [self] {
                                                             // SkipTutorial closes this popup itself, so unlike
                                                             // after a restart there is nothing to populate
                                                             // again.
                                                             if (self) self->SkipTutorial();
                                                           }});
  });
  return parts.panel->node();
}

}  // namespace drumfield
