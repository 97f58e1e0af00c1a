/*
 * Builds the cutscene scene as a node tree and leaves the story's progress to the Cutscene
 * behaviour on the canvas. The builder creates the page, the frame column, the tap area and the
 * labels, then hands Cutscene the nodes it works with: container, frame template, step, hint and
 * page number. Taps and the skip button come back to it through Scroll and Return. Siblings added
 * later lie on top, so the order of creation in BuildCutsceneScene is also the order of layers.
 */
#include "src/scenes/cutscene_scene.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/modules/game_root.h"
#include "src/tutorial/cutscene.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// Layout in canvas units of the 1080 × 1920 portrait reference. The slides
// are drawn at 4:3.
constexpr float kPictureWidth = 960;
constexpr float kPictureHeight = 720;
constexpr float kTextGap = 36;
constexpr float kTextHeight = 230;
constexpr float kTextSize = 52;
constexpr float kFrameGap = 150;
// Picture, gap and text stacked: 720 + 36 + 230 = 986. The text is placed from the frame's bottom
// edge, so kTextGap appears only through this sum.
constexpr float kFrameHeight = kPictureHeight + kTextGap + kTextHeight;
constexpr float kFrameTop = 420;
constexpr engine::Vec2 kSkipSize{280, 112};
constexpr engine::Vec2 kSkipOffset{-40, -50};
constexpr float kPageNumberSize = 56;
constexpr engine::Vec2 kPageOffset{60, 0};
constexpr float kHintBottom = 130;
constexpr float kHintHeight = 80;
constexpr float kHintPulsePeriod = 1.6f;
constexpr float kHintMinAlpha = 0.35f;
constexpr float kTwoPi = 6.2831853f;

// The page behind the story: the colour every earlier frame fades into.
constexpr engine::Rgba kPageColor{0.13f, 0.12f, 0.16f, 1};
constexpr engine::Rgba kHintColor{1, 0.965f, 0.878f, 1};

// Breathes the tap hint in and out, so the player sees the story waits for them.
class CutsceneHintPulse : public engine::Behaviour {
 public:
  void Update() override {
    auto* group = node()->GetBehaviour<engine::CanvasGroup>();
    if (!group) return;
    // The cosine is mapped to 0..1 and then to kHintMinAlpha..1: full alpha at time 0, 0.35 half a
    // period later at 0.8 s, full again at 1.6 s. The hint dims but never vanishes.
    const float wave = 0.5f + 0.5f * std::cos(engine::Time::time() * kTwoPi / kHintPulsePeriod);
    group->alpha = kHintMinAlpha + (1 - kHintMinAlpha) * wave;
  }
};

// Builds one frame for the template: the picture at the top, the text at the bottom.
engine::Node* BuildFrame(engine::Node* parent) {
  engine::Node* node = Widgets::MakeNode("Frame", parent);
  engine::RectTransform::Of(node)->Place({0.5f, 1}, {0, 0}, {kPictureWidth, kFrameHeight});
  auto* frame = node->AddBehaviour<Frame>();

  auto* picture = Widgets::MakeNode("Picture", node)->AddBehaviour<engine::Image>();
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  engine::RectTransform::Of(picture->node())->Place({0.5f, 1}, {0, 0}, {kPictureWidth, kPictureHeight});
  frame->image = picture;

  // A child of the picture stretched to its size, so it covers the picture exactly and is drawn
  // over it.
  auto* gray = Widgets::MakeNode("Gray", picture->node())->AddBehaviour<engine::Image>();
  gray->raycastTarget = false;
  gray->preserveAspect = true;
  engine::RectTransform::Of(gray->node())->Stretch();
  frame->grayEffect = gray;

  auto* line = Widgets::MakeLabel(node, "Text", "", kTextSize, UiSkin::kLightText, engine::TextAnchor::UpperCenter);
  line->wrap = true;
  line->bestFit = true;
  engine::RectTransform::Of(line->node())->Place({0.5f, 0}, {0, 0}, {kPictureWidth, kTextHeight});
  frame->text = line;
  // Called last, once image, grayEffect and text are all set.
  frame->Populate();
  return node;
}

}  // namespace

void BuildCutsceneScene(engine::Scene&) {
  engine::Node::Create("Game")->AddBehaviour<ForceInitGame>();
  engine::Node::Create("Main Camera")->AddBehaviour<engine::Camera>()->backgroundColor = kPageColor;

  engine::Node* canvas = Widgets::MakeCanvas("Cutscene Canvas");
  // The first child of the canvas, so everything else is drawn over it. It shares its colour with
  // the camera's background, so no edge shows between them.
  engine::RectTransform::Of(Widgets::MakeQuad(canvas, "Page", kPageColor)->node())->Stretch();

  auto* cutscene = canvas->AddBehaviour<Cutscene>();
  engine::Node* column = Widgets::MakeNode("Frames", canvas);
  engine::RectTransform::Of(column)->Place({0.5f, 1}, {0, 0}, {kPictureWidth, 0});
  // The column's own top is where the frame shown stands.
  engine::Node* frames = Widgets::MakeNode("Frame Container", column);
  engine::RectTransform::Of(frames)->Place({0.5f, 1}, {0, 0}, {kPictureWidth, 0});
  // Moves the column's top 420 units below the canvas top. The container inside keeps offset 0 as
  // its resting place, so scrolling need not know about kFrameTop.
  engine::RectTransform::Of(column)->anchoredPosition = {0, -kFrameTop};
  cutscene->frameContainer = frames;
  // From the top of one frame to the top of the next: 986 + 150 = 1136 units.
  cutscene->frameStep = kFrameHeight + kFrameGap;
  cutscene->frameTemplate = engine::Templates::Make("Cutscene Frame", BuildFrame, &typeid(Frame));

  // A tap anywhere turns the page; the skip button lies on top of it.
  engine::Weak<Cutscene> self = cutscene;
  engine::Node* tapArea = Widgets::MakeNode("cutsceneNext", canvas);
  engine::RectTransform::Of(tapArea)->Stretch();
  auto* catcher = tapArea->AddBehaviour<engine::Image>();
  // Fully transparent: the image is there only to give the button an area to be hit, not to be
  // seen.
  catcher->color = {0, 0, 0, 0};
  auto* tap = tapArea->AddBehaviour<engine::Button>();
  tap->targetGraphic = catcher;
  tap->onClick.AddListener([self] {
    if (self) self->Scroll();
  });

  auto* hint = Widgets::MakeLabel(canvas, "Tap Hint", "cutscene.tapToContinue", UiSkin::kLabelSize, kHintColor);
  engine::RectTransform::Of(hint->node())->Place({0.5f, 0}, {0, kHintBottom}, {kPictureWidth, kHintHeight});
  hint->node()->AddBehaviour<engine::CanvasGroup>();
  hint->node()->AddBehaviour<CutsceneHintPulse>();
  cutscene->hint = hint->node();

  // The page number stands level with the skip button, at the other edge.
  auto* page = Widgets::MakeLabel(canvas, "Page Number", "", kPageNumberSize, kHintColor, engine::TextAnchor::MiddleLeft);
  page->wrap = false;
  // Takes the skip button's vertical offset and size, so the text, centred vertically in its box,
  // lines up with the button's middle even if those constants change.
  engine::RectTransform::Of(page->node())->Place({0, 1}, {kPageOffset.x, kSkipOffset.y}, {kSkipSize.x, kSkipSize.y});
  cutscene->pageNumber = page;

  auto* skip = Widgets::MakeButton(canvas, "cutsceneSkip", "cutscene.skip", UiSkin::ButtonColor::Blue);
  engine::RectTransform::Of(skip->node())->Place({1, 1}, kSkipOffset, kSkipSize);
  skip->onClick.AddListener([self] {
    if (self) self->Return();
  });
}

}  // namespace drumfield
