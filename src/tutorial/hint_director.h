#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"
#include "src/tutorial/focus_shadow_model.h"
#include "src/tutorial/tutorial_step.h"

namespace engine {
class Canvas;
}

namespace drumfield {

// Runs one scene's tutorial steps: every kCheckInterval seconds it shows the
// first step whose condition holds, or takes the shown one down once its
// condition fails. Between two steps there is always one call with none.
class HintDirector : public Common, public SingleInstance<HintDirector> {
 public:
  static constexpr float kCheckInterval = 0.3f;

  int stepSet = TutorialConfig::kLobbySet;
  std::vector<TutorialStep> steps;
  // The index in `steps` of the step shown, or none.
  std::optional<size_t> currentStep;
  // Whose size defines the canvas units of the shadow; the scene's first canvas when unset.
  engine::Weak<engine::Canvas> canvas;

  // `enabled`: a new profile starts the tutorial; `--no-tutorial` and tests
  // turn the current game's directors off before their scene is built.
  static bool Enabled();
  static void SetEnabled(bool enabled);

  // The focus shadow and a director of `set` in the scene being built;
  // nothing while the tutorial is turned off.
  static void AddToScene(int set);

  void Awake() override;
  void Start() override;

  // One step of the progression.
  void CheckAlerts();
  const TutorialStep* CurrentStep() const;

  static FocusShadowModel MakeFocusModel(const std::string& anchor, engine::Node* worldObject, const std::string& text,
                                         engine::Vec2 scale, FocusHintPosition hintPos);
  static FocusShadowModel MakeFocusModel(const std::string& anchor, engine::Node* worldObject,
                                         engine::Node* targetObject, const std::string& text, engine::Vec2 scale,
                                         FocusHintPosition hintPos);
  static FocusShadowModel MakeDragModel(const std::string& anchor, engine::Node* worldObject, const std::string& text,
                                        engine::Vec2 scale, FocusHintPosition hintPos) {
    return MakeFocusModel(anchor, worldObject, text, scale, hintPos);
  }
  static FocusShadowModel MakeInfoModel(const std::string& flag, const std::string& anchor, engine::Node* worldObject,
                                        const std::string& text, engine::Vec2 scale, FocusHintPosition hintPos);

  // A world point as canvas units from the canvas centre, through the main camera.
  engine::Vec3 ConvertWorldToCanvas(engine::Vec3 worldPosition) const;
  void HideFocusShadow();
  // The camera stays where the player left it.
  void CameraTo(engine::Node*) {}

 private:
  engine::Routine Progress();
  // The name `step` is reported under; empty for a step that reports nothing.
  static std::string NameOf(const TutorialStep& step);
  void Report(const TutorialStep& step) const;
  void TellBattle(const TutorialStep& step) const;
};

}  // namespace drumfield
