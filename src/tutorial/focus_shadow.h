#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/behaviours/single_instance.h"
#include "src/tutorial/focus_shadow_model.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace drumfield {

// The tutorial's dark overlay that spotlights one element. While it is up the
// battle's units stand still and a card dropped anywhere goes to the hint's cell.
// Around the hot spot it draws a usable copy of the focused UI element, the
// hint box and the pointing hand; explanation steps add a tap-anywhere target.
class FocusShadow : public CommonWithModel<FocusShadowModel>, public SingleInstance<FocusShadow> {
 public:
  static constexpr float kHandPeriod = 1.5f;
  static constexpr float kTargetAlpha = 0.8f;
  static constexpr const char* kHintSound = "hint";
  static constexpr const char* kCopySuffix = "_FOCUS";
  static constexpr int kSortingOrder = 40;
  static constexpr const char* kClickAnywhereKey = "advice.tapToContinue";

  // The settings corner and the battle popup's story button, which stay
  // usable above the shadow.
  static constexpr const char* kSettingsAnchor = "settings";
  static constexpr const char* kStoryAnchor = "watchStory";

  // Whether a focus shadow exists and is shown.
  static bool IsShown() { return Instance() && Instance()->isEnabled; }
  // Whether the model's place is on screen: its anchor live, or its world
  // object alive. A blank model has nothing to lose.
  static bool TargetPresent(const FocusShadowModel& model);

  // Scene parts (focus_shadow_layout.cpp fills them in).
  engine::Weak<engine::Image> hotSpot;
  std::vector<engine::Weak<engine::Image>> images;
  engine::SpritePtr holeSprite, noHoleSprite;
  engine::Weak<engine::Node> shadow;
  // The four dark panes around the hot spot.
  std::vector<engine::Weak<engine::RectTransform>> panes;
  engine::Weak<engine::CanvasGroup> shadowGroup;
  engine::Weak<engine::Node> hand;
  engine::Weak<engine::Node> bottomPos, middlePos, topPos;
  engine::Weak<engine::Node> hintGroup;
  engine::Weak<engine::Text> hintText;
  engine::Weak<engine::Node> clickAnywhere;
  engine::Weak<engine::Node> clickAnywhereText;
  engine::Weak<engine::Node> cloneContainer;
  engine::Weak<engine::Node> clone;
  engine::Weak<engine::RectTransform> lastCloneOrigin;
  // Elements that stay usable above the shadow whatever the step, and their copies.
  std::vector<std::string> alwaysUsable{kSettingsAnchor, kStoryAnchor};
  engine::Weak<engine::Node> usableContainer;

  bool isEnabled = false;
  bool prevEnabled = false;
  float handPeriod = kHandPeriod;
  float handTime = 0;
  float lastTimeShowed = 0;
  // The base size of the hot spot in canvas units, before the model's scale.
  static constexpr engine::Vec2 kWorldHotSpotSize{140, 140};
  engine::Vec2 hotSpotSize = kWorldHotSpotSize;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void Populate() override;
  using Common::Populate;

  bool IsVisible() const { return isEnabled; }
  float FromLastTime() const;
  // Records the explanation's flag; the tap-anywhere target calls it.
  void InfoShowed();
  // A tap on the hot spot over a world object goes on to the map below.
  void HotSpotClick();
  bool IsWorldMustBeClicked();

  // Positions in canvas units from the canvas centre.
  engine::Vec2 UIPosition();
  engine::Vec2 FinalPosition();
  engine::Vec2 FinalFinalPosition();
  engine::Vec2 HotSpotPosition() const;
  engine::Vec2 HandPosition() const;
  // Where the resting hand points, from the hot spot's centre.
  engine::Vec2 RestOffset();
  // The visibility level the overlay fades by (0 hidden).
  float VisibilityLevel() const { return level_; }
  bool HotSpotCatchesTaps() const;

  // The overlay on a canvas of its own above the scene's (focus_shadow_layout.cpp).
  static FocusShadow* Build();

 private:
  engine::Vec2 ElementPosition(engine::RectTransform& element) const;
  engine::Vec2 WorldToCanvas(engine::Node& node) const;
  engine::Canvas* OwnCanvas() const;
  void RemoveCopies();
  void MakeCopy(engine::RectTransform& source);
  void TrackCopy();
  // Keeps a copy of every always-usable element while the shadow is up.
  void KeepUsableCopies(bool shown);
  void PlacePanes();
  void MoveHint(float dt);
  // Sizes the hot spot for a UI element, or for a world object when there is none.
  void FitHotSpot(engine::RectTransform* element, engine::Vec2 scale);

  float level_ = 0;
  bool handWanted_ = false;
};

}  // namespace drumfield
