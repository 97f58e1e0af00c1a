/*
 * Drives the tutorial by polling. A check with no current step picks the first one that holds and
 * has its target on screen, reports it, tells the battle and passes its model to the focus shadow.
 * Later checks only watch that step, and when it ends they finish it, blank the shadow and clear
 * `currentStep`, the state that links one check to the next. The model builders and the coordinate
 * conversion serve the steps and the shadow.
 */
#include "src/tutorial/hint_director.h"

#include "engine/render/camera.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/formats.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "src/battle_view/world.h"
#include "src/services/analytics_events.h"
#include "src/tutorial/focus_shadow.h"

namespace drumfield {

namespace {
// Does nothing when the scene has no focus shadow; the director still tracks its step in that
// case.
void ShowOnShadow(FocusShadowModel model) {
  if (auto* shadow = FocusShadow::Instance()) shadow->Populate(std::any(std::move(model)));
}
// Kept in the game context, so the switch belongs to one game. AddToScene reads it when building,
// and a director already running does not look at it again.
struct DirectorsSwitch {
  bool enabled = true;
};

}  // namespace

bool HintDirector::Enabled() { return GameContext::Current().Get<DirectorsSwitch>().enabled; }
void HintDirector::SetEnabled(bool enabled) { GameContext::Current().Get<DirectorsSwitch>().enabled = enabled; }

void HintDirector::AddToScene(int set) {
  if (!Enabled()) return;
  FocusShadow::Build();
  engine::Node* node = engine::Node::Create("HintDirector");
  auto* director = node->AddBehaviour<HintDirector>();
  // If Awake ran inside AddBehaviour it loaded the default lobby set, so both the set and its
  // steps are assigned again here.
  director->stepSet = set;
  director->steps = TutorialConfig::StepsOf(set);
}

void HintDirector::Awake() {
  RegisterInstance();
  steps = TutorialConfig::StepsOf(stepSet);
}

void HintDirector::Start() { StartRoutine(Progress()); }

engine::Routine HintDirector::Progress() {
  for (;;) {
    CheckAlerts();
    co_await engine::Seconds(kCheckInterval);
  }
}

const TutorialStep* HintDirector::CurrentStep() const {
  return currentStep && *currentStep < steps.size() ? &steps[*currentStep] : nullptr;
}

// A lower index wins when several steps hold, but only while none is shown: an earlier step that
// starts to hold does not displace the current one.
void HintDirector::CheckAlerts() {
  if (!currentStep) {
    for (size_t i = 0; i < steps.size(); ++i) {
      if (!steps[i].Holds()) continue;
      FocusShadowModel model = steps[i].focusModel();
      // A step whose element is not on screen yet gives way to the next
      // one, so a missing anchor never stalls the whole tutorial.
      if (!FocusShadow::TargetPresent(model)) continue;
      currentStep = i;
      // Designers and the scripted sessions read when each step came up.
      Log::Message("TUTORIAL STEP " + std::to_string(stepSet) + "." + std::to_string(i + 1) + " at " +
                   Formats::OneDecimal(engine::Time::time()));
      // Runs each time a step comes up, so a step shown twice is reported twice.
      Report(steps[i]);
      TellBattle(steps[i]);
      ShowOnShadow(std::move(model));
      return;
    }
    return;
  }
  const TutorialStep& step = steps[*currentStep];
  // A step whose place vanished (its popup closed, its anchor went inactive)
  // goes down too: a shadow over nothing would leave the player stuck.
  auto* shadow = FocusShadow::Instance();
  // Without a shadow or a model nothing counts as lost, and the step then lives by its own
  // condition alone.
  const bool lostTarget = shadow && shadow->model() && !FocusShadow::TargetPresent(*shadow->model());
  if (step.Holds() && !lostTarget) return;
  // Finish runs for a lost target as well as for a failed condition. If the step still holds
  // afterwards, a later check can choose it again once its target is back.
  step.Finish();
  ShowOnShadow(FocusShadowModel{});
  currentStep.reset();
}

std::string HintDirector::NameOf(const TutorialStep& step) {
  const std::string* name = step.analyticsStep < 0 ? nullptr : TutorialConfig::analyticsNames().Find(step.analyticsStep);
  return name ? *name : std::string();
}

void HintDirector::TellBattle(const TutorialStep& step) const {
  // A battle that waits for its lessons lets its last enemy fall once each was asked for.
  if (World* world = World::Instance(); world && world->IsRunning()) world->Core().LessonAsked(NameOf(step));
}

// A finish step sends the finished event in place of the ordinary step event, not in addition to
// it.
void HintDirector::Report(const TutorialStep& step) const {
  if (step.analyticsStep < 0) return;
  const std::string label = NameOf(step);
  if (step.isFinishStep) {
    AnalyticsEvents::TutorialFinished(step.analyticsStep, label);
  } else {
    AnalyticsEvents::TutorialStep(step.analyticsStep, label);
  }
}

FocusShadowModel HintDirector::MakeFocusModel(const std::string& anchor, engine::Node* worldObject,
                                              const std::string& text, engine::Vec2 scale,
                                              FocusHintPosition hintPos) {
  FocusShadowModel model;
  model.anchor = anchor;
  model.follow = worldObject;
  model.text = text;
  model.scale = scale;
  model.hintPosition = hintPos;
  // The model itself always holds; CheckAlerts decides the end from the step's condition and
  // replaces the model with a blank one.
  model.condition = [] { return true; };
  return model;
}

FocusShadowModel HintDirector::MakeFocusModel(const std::string& anchor, engine::Node* worldObject,
                                              engine::Node* targetObject, const std::string& text, engine::Vec2 scale,
                                              FocusHintPosition hintPos) {
  FocusShadowModel model = MakeFocusModel(anchor, worldObject, text, scale, hintPos);
  model.followTarget = targetObject;
  return model;
}

FocusShadowModel HintDirector::MakeInfoModel(const std::string& flag, const std::string& anchor,
                                             engine::Node* worldObject, const std::string& text, engine::Vec2 scale,
                                             FocusHintPosition hintPos) {
  FocusShadowModel model = MakeFocusModel(anchor, worldObject, text, scale, hintPos);
  model.justInfo = true;
  model.justInfoFlag = flag;
  return model;
}

// Goes from world to screen to canvas units, then moves the origin from the corner to the centre:
// on a 1080 by 1920 canvas, (640, 1160) becomes (100, 200). Without a camera or canvas it returns
// zeros, which look the same as the exact centre.
engine::Vec3 HintDirector::ConvertWorldToCanvas(engine::Vec3 worldPosition) const {
  engine::Camera* camera = engine::Camera::main();
  engine::Canvas* target = canvas.Get();
  if (!target) {
    auto canvases = engine::Canvas::ActiveCanvases();
    target = canvases.empty() ? nullptr : canvases.front();
  }
  if (!camera || !target) return {0, 0, 0};
  const engine::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
  const engine::Vec2 canvasPoint = target->ScreenToCanvas({screen.x, screen.y});
  const engine::Vec2 size = target->size();
  return {canvasPoint.x - size.x * 0.5f, canvasPoint.y - size.y * 0.5f, 0};
}

// Leaves `currentStep` set, so no other step comes up until CheckAlerts takes this one down.
void HintDirector::HideFocusShadow() { ShowOnShadow(FocusShadowModel{}); }

}  // namespace drumfield
