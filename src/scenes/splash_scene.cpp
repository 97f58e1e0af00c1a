/*
 * Builds the node tree of the first screen under one canvas: background, title, version line,
 * module list, progress bar, loading label and play button. Small helpers add an image, a text or
 * a translation to a node, and the Build functions combine them. BuildSplashScene creates the node
 * that starts the game first, then the camera and the canvas. The Splash behaviour is added before
 * the parts it drives, and its references to the bar, the percentage and the two blocks are filled
 * in as those are built.
 */
#include "src/scenes/splash_scene.h"

#include <string>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/modules/modules_info.h"
#include "src/framework/text/localized_text.h"
#include "src/framework/audio/sound.h"
#include "src/scenes/splash.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// Layout in canvas units of the 1080 × 1920 portrait reference.
constexpr engine::Vec2 kLogoSize{600, 600};
// The Top values count down from the canvas's upper edge and are negated where they are used,
// because y grows upwards; the Bottom values count up from the lower edge and are used as they
// are.
constexpr float kLogoTop = 200;
constexpr float kTitleTop = 790;
constexpr float kTitleSize = 132;
constexpr float kTitleShadowOffset = 8;
constexpr engine::Vec2 kBarSize{860, 92};
constexpr float kBarBottom = 300;
constexpr float kBarInset = 14;
constexpr float kPercentSize = 46;
constexpr float kPercentLift = 4;
constexpr float kLabelSize = 54;
constexpr float kLabelBottom = 410;
constexpr float kTipSize = 38;
constexpr float kTipBottom = 150;
constexpr float kReadyBottom = 400;
constexpr float kVersionSize = 30;
constexpr engine::Vec2 kPlayButtonSize{620, 232};
constexpr float kPlayLabelSize = 58;
constexpr float kModulesInfoInset = 24;
constexpr engine::Vec2 kModulesInfoSize{520, 900};
constexpr float kModulesInfoTextSize = 24;

constexpr engine::Rgba kCameraColor{0.10f, 0.07f, 0.15f, 1};
constexpr engine::Rgba kCream{1, 0.965f, 0.878f, 1};  // parchment #fff6e0
constexpr engine::Rgba kOutline{0.17f, 0.13f, 0.21f, 0.85f};

// Images made here ignore raycasts, so decoration does not take a tap meant for something else. An
// image that has to react, such as the play button's, turns raycastTarget on again afterwards.
engine::Image* AddImage(engine::Node* node, const std::string& sprite, bool sliced = false) {
  auto* image = node->AddBehaviour<engine::Image>();
  image->sprite = AssetDB::LoadSprite(sprite);
  image->type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
  image->raycastTarget = false;
  return image;
}

engine::Text* AddLabel(engine::Node* node, float size, engine::Rgba color, bool bold) {
  auto* text = node->AddBehaviour<engine::Text>();
  text->fontSize = size;
  text->bold = bold;
  text->color = color;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

// Refresh comes last because it needs the key and the suffix. Callers add the Text to the node
// first, so it is there when the translation arrives. The suffix carries what is not translated,
// such as the version number.
LocalizedText* Localize(engine::Node* node, const std::string& key, const std::string& suffix = {}) {
  auto* localized = node->AddBehaviour<LocalizedText>();
  localized->key = key;
  localized->suffix = suffix;
  localized->Refresh();
  return localized;
}

// A line of text across the parent at `top` units below its top edge.
engine::Node* TextRow(engine::Node* parent, const std::string& name, float top, float height) {
  engine::Node* node = Widgets::MakeNode(name, parent);
  auto* rect = engine::RectTransform::Of(node);
  // The anchors span the parent's whole top edge, so a sizeDelta.x of 0 means full width. With the
  // pivot on the row's own top edge, top = 790 becomes y = -790 and the text grows downwards from
  // there.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, -top};
  rect->sizeDelta = {0, height};
  return node;
}

void BuildTitle(engine::Node* canvas) {
  engine::Node* logo = Widgets::MakeNode("Logo", canvas);
  engine::RectTransform::Of(logo)->Place({0.5f, 1}, {0, -kLogoTop}, kLogoSize);
  AddImage(logo, "Splash/logo")->preserveAspect = true;

  // The title twice: a dark copy underneath keeps it readable on the sky.
  engine::Node* shadow = TextRow(canvas, "Title Shadow", kTitleTop + kTitleShadowOffset, kTitleSize * 1.4f);
  // TextRow has already put the shadow 8 units lower, at 790 + 8 = 798; this moves it 8 units to
  // the right as well. The shadow is created before the title so that the title is drawn over it.
  engine::RectTransform::Of(shadow)->anchoredPosition.x = kTitleShadowOffset;
  AddLabel(shadow, kTitleSize, kOutline, true);
  Localize(shadow, "game.title");
  engine::Node* title = TextRow(canvas, "Title", kTitleTop, kTitleSize * 1.4f);
  AddLabel(title, kTitleSize, kCream, true);
  Localize(title, "game.title");
}

engine::Slider* BuildBar(engine::Node* parent) {
  engine::Node* bar = Widgets::MakeNode("Progress Slider", parent);
  engine::RectTransform::Of(bar)->Stretch();
  engine::Node* frame = Widgets::MakeNode("Background", bar);
  engine::RectTransform::Of(frame)->Stretch();
  AddImage(frame, "Splash/bar_frame", true);
  engine::Node* fillArea = Widgets::MakeNode("Fill Area", bar);
  // The inset of 14 on each side leaves 832 × 64 units of the 860 × 92 bar for the fill, so the
  // frame's border stays visible around it.
  engine::RectTransform::Of(fillArea)->Stretch(kBarInset, kBarInset, kBarInset, kBarInset);
  engine::Node* fill = Widgets::MakeNode("Fill", fillArea);
  // The fill has no size beyond its anchors; its extent is left to the slider, which gets it as
  // fillRect below.
  engine::RectTransform::Of(fill)->sizeDelta = {0, 0};
  AddImage(fill, "Splash/bar_fill", true);
  auto* slider = bar->AddBehaviour<engine::Slider>();
  slider->fillRect = engine::RectTransform::Of(fill);
  slider->interactable = false;  // progress, not a control
  slider->SetValueWithoutNotify(0);
  return slider;
}

// The bar stays in view the whole time: the framework is usually running
// before the splash asks for it, so the loading block goes at once and the
// bar slides to full during the pause before the lobby.
void BuildProgress(engine::Node* canvas, Splash* splash) {
  engine::Node* area = Widgets::MakeNode("Progress", canvas);
  engine::RectTransform::Of(area)->Place({0.5f, 0}, {0, kBarBottom}, kBarSize);
  // The slider must be set before the percentage is made, since that label becomes a child of the
  // slider's node. Being added after the frame and the fill, it is drawn on top of both.
  splash->slider = BuildBar(area);
  engine::Node* percent = Widgets::MakeNode("Percent", splash->slider->node());
  engine::RectTransform::Of(percent)->Stretch(0, kPercentLift, 0, 0);
  splash->percentText = AddLabel(percent, kPercentSize, kCream, true);

  engine::Node* tip = Widgets::MakeNode("Tip", canvas);
  // The height of 38 * 2.6 = 98.8 units leaves room for a second line, which a long translation
  // needs once wrapping is on.
  engine::RectTransform::Of(tip)->Place({0.5f, 0}, {0, kTipBottom}, {kBarSize.x, kTipSize * 2.6f});
  auto* tipText = AddLabel(tip, kTipSize, {kCream.r, kCream.g, kCream.b, 0.85f}, false);
  tipText->wrap = true;
  Localize(tip, "splash.tip");
}

// Returns the block and not the label, because Splash switches the block on and off and the label
// inside goes with it.
engine::Node* BuildLoadingBlock(engine::Node* canvas) {
  engine::Node* block = Widgets::MakeNode("Loading Block", canvas);
  engine::RectTransform::Of(block)->Place({0.5f, 0}, {0, kLabelBottom}, {kBarSize.x, kLabelSize * 1.5f});
  engine::Node* label = Widgets::MakeNode("Loading Text", block);
  engine::RectTransform::Of(label)->Stretch();
  AddLabel(label, kLabelSize, kCream, true);
  Localize(label, "splash.loading");
  return block;
}

// The block is active when built. Splash::Start hides it, and OnGameReady shows it again only when
// autoPlayOnLoad is off. It sits almost where the loading block does (400 against 410 units from
// the bottom), which works because OnGameReady hides the one as it deals with the other.
engine::Node* BuildReadyBlock(engine::Node* canvas, Splash* splash) {
  engine::Node* block = Widgets::MakeNode("Ready Block", canvas);
  engine::RectTransform::Of(block)->Place({0.5f, 0}, {0, kReadyBottom}, kPlayButtonSize);
  engine::Node* buttonNode = Widgets::MakeNode("Play Button", block);
  engine::RectTransform::Of(buttonNode)->Place({0.5f, 0.5f}, {0, 0}, kPlayButtonSize);
  auto* image = AddImage(buttonNode, "UI/button_normal");
  // Undoes the default of AddImage; without it the button's graphic would not receive taps.
  image->raycastTarget = true;
  auto* button = buttonNode->AddBehaviour<engine::Button>();
  button->targetGraphic = image;
  // The listener holds a weak reference, so a click that comes after the behaviour is gone still
  // plays its sound but does not touch a destroyed object.
  engine::Weak<Splash> target = splash;
  button->onClick.AddListener([target] {
    Sound::Play("click");
    if (Splash* s = target.Get()) s->Play();
  });
  engine::Node* label = Widgets::MakeNode("Play Label", buttonNode);
  engine::RectTransform::Of(label)->Stretch(0, 12, 0, 0);
  AddLabel(label, kPlayLabelSize, kCream, true);
  Localize(label, "ui.play");
  return block;
}

void BuildVersion(engine::Node* canvas) {
  engine::Node* version = Widgets::MakeNode("Version", canvas);
  auto* rect = engine::RectTransform::Of(version);
  // Spans the canvas's bottom edge, 30 units above it, in a row 30 * 1.6 = 48 units high.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, kVersionSize};
  rect->sizeDelta = {0, kVersionSize * 1.6f};
  AddLabel(version, kVersionSize, {kCream.r, kCream.g, kCream.b, 0.6f}, false);
  // The space at the start of the suffix separates the translated word from the number.
  Localize(version, "ui.version", " " + engine::Application::version());
}

// Development builds list the modules as they start, in a corner; release
// builds keep the text empty.
void BuildModulesInfo(engine::Node* canvas) {
  engine::Node* info = Widgets::MakeNode("ModulesInfo", canvas);
  engine::RectTransform::Of(info)->Place({0, 1}, {kModulesInfoInset, -kModulesInfoInset}, kModulesInfoSize);
  auto* text = Widgets::MakeLabel(info, "Text", "", kModulesInfoTextSize, UiSkin::kLightText, engine::TextAnchor::UpperLeft);
  text->richText = true;
  // The area measures 520 × 900 units even while its text is empty, so it has to let taps through.
  text->raycastTarget = false;
  engine::RectTransform::Of(text->node())->Stretch();
  info->AddBehaviour<ModulesInfo>();
}

}  // namespace

void BuildSplashScene(engine::Scene&) {
  // Start-up first, so every text below is already translated.
  engine::Node::Create("Game")->AddBehaviour<ForceInitGame>();
  engine::Node::Create("Main Camera")->AddBehaviour<engine::Camera>()->backgroundColor = kCameraColor;

  engine::Node* canvas = engine::Node::Create("Splash Canvas");
  canvas->layer = engine::Layers::UI;
  canvas->AddBehaviour<engine::Canvas>()->matchWidthOrHeight = Widgets::kPortraitMatch;
  // The first child of the canvas, so everything built later is drawn over it.
  engine::Node* background = Widgets::MakeNode("Background", canvas);
  engine::RectTransform::Of(background)->Stretch();
  AddImage(background, "Splash/background");

  BuildTitle(canvas);
  BuildVersion(canvas);
  BuildModulesInfo(canvas);

  // The behaviour comes before its blocks exist; it starts on the first frame.
  auto* splash = canvas->AddBehaviour<Splash>();
  // BuildProgress sets the slider and the percentage itself, while the two blocks are returned and
  // assigned here. Both have to be in place before Splash::Start runs, because it skips a missing
  // block and would leave the ready block visible.
  BuildProgress(canvas, splash);
  splash->loadingBlock = BuildLoadingBlock(canvas);
  splash->readyBlock = BuildReadyBlock(canvas, splash);
}

}  // namespace drumfield
