/*
 * Darkens the screen except for one hot spot, which marks the UI element or world object a
 * tutorial step is about, and adds a hint box and a pointing hand. Populate applies a new step:
 * texts, sprites, hole size and the tappable copy of the element. Update then does the continuous
 * work: it reads whether the step holds, moves hint, copy, hot spot and hand, fades the shadow,
 * and finally fits four panes around the hole. Both share hotSpotSize, clone and the pair
 * isEnabled and prevEnabled, through which Populate notices that the shadow has just come on.
 */
#include "src/tutorial/focus_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/campaign/level_map_pointer.h"
#include "src/economy/statistics.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/log.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/text/localization.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/focus_copy.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/image_block.h"
#include "src/ui/widgets/scroll_snap.h"
#include "src/ui/popup_manager.h"

namespace drumfield {

namespace {
constexpr float kMinSquaredOffset = 9.9999994e-11f;
// On a button the resting hand points at this share of its size right of
// and below its centre.
constexpr float kHandRestAcross = 0.3f;
constexpr float kHandRestDown = 0.3f;
// The resting hand bobs by this many canvas units.
constexpr float kHandBob = 14;
constexpr float kTau = 6.2831853f;
// The hole around a UI element leaves this much of it again as a margin.
constexpr float kElementMargin = 1.25f;
// Scales below this are never divided by; the code that needs the quotient skips its work instead.
constexpr float kMinScale = 0.01f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }
}  // namespace

// A step that holds nothing counts as present. Otherwise a named anchor decides alone, even if the
// step also follows a world object: its element must exist and be active in the hierarchy.
bool FocusShadow::TargetPresent(const FocusShadowModel& model) {
  if (!model.Holds()) return true;
  if (!model.anchor.empty()) {
    engine::RectTransform* element = Anchor::Locate(model.anchor);
    return element && element->node()->activeInHierarchy();
  }
  return model.HasFollow();
}

void FocusShadow::Awake() { RegisterInstance(); }

void FocusShadow::Start() {
  if (hand) hand->SetActive(false);
  // Gives a shadow that got no step before Start an empty one.
  if (!model()) Populate(std::any(FocusShadowModel{}));
}

void FocusShadow::OnDestroy() {
  ReleaseInstance();
}

// Update renews lastTimeShowed on every tick while the shadow is on, so this counts from the last
// such tick, not from when the step began.
float FocusShadow::FromLastTime() const { return engine::Time::time() - lastTimeShowed; }

void FocusShadow::InfoShowed() {
  FocusShadowModel* m = model();
  if (m && m->justInfo && !m->justInfoFlag.empty()) Statistics::RegisterFlag(m->justInfoFlag);
}

void FocusShadow::HotSpotClick() {
  // Only steps that follow a world object pass the tap to the map; for a UI element the copy
  // forwards it.
  if (!IsWorldMustBeClicked()) return;
  if (auto* pointer = LevelMapPointer::Instance()) pointer->ForceClick();
}

bool FocusShadow::IsWorldMustBeClicked() {
  FocusShadowModel* m = model();
  return m && m->HasFollow();
}

bool FocusShadow::HotSpotCatchesTaps() const { return hotSpot && hotSpot->raycastTarget; }

engine::Canvas* FocusShadow::OwnCanvas() const { return node() ? engine::Canvas::Find(node()) : nullptr; }

engine::Vec2 FocusShadow::ElementPosition(engine::RectTransform& element) const {
  engine::Canvas* canvas = OwnCanvas();
  if (!canvas) return {0, 0};
  const engine::Vec2 point = canvas->ScreenToCanvas(element.ScreenCenter());
  // Moves the origin to the canvas centre, which the centred anchors of copies expect: on a 1000 x
  // 600 canvas the point (700, 200) becomes (200, -100).
  return {point.x - canvas->size().x * 0.5f, point.y - canvas->size().y * 0.5f};
}

engine::Vec2 FocusShadow::WorldToCanvas(engine::Node& target) const {
  // Without a director there is no conversion, and the result is the centre, which Update treats
  // as no goal.
  if (auto* director = HintDirector::Instance()) return Flat(director->ConvertWorldToCanvas(target.WorldPosition()));
  return {0, 0};
}

engine::Vec2 FocusShadow::UIPosition() {
  FocusShadowModel* m = model();
  engine::RectTransform* element = m ? Anchor::Locate(m->anchor) : nullptr;
  return element ? ElementPosition(*element) : engine::Vec2{0, 0};
}

engine::Vec2 FocusShadow::FinalPosition() {
  FocusShadowModel* m = model();
  if (!m) return {0, 0};
  // A live world object takes precedence over the anchor. In a drag the anchor is the card and
  // this is the place to drop it.
  if (engine::Node* follow = m->follow.Get()) return WorldToCanvas(*follow);
  return UIPosition();
}

engine::Vec2 FocusShadow::FinalFinalPosition() {
  FocusShadowModel* m = model();
  engine::Node* follow = m ? m->follow.Get() : nullptr;
  engine::Node* second = m ? m->followTarget.Get() : nullptr;
  // With two live world objects the hole goes midway between them, averaged in world space before
  // the conversion: (0, 0, 0) and (4, 0, 2) give (2, 0, 1). If either is gone, the single target
  // is used.
  if (follow && second) {
    const engine::Vec3 a = follow->WorldPosition(), b = second->WorldPosition();
    if (auto* director = HintDirector::Instance()) {
      return Flat(director->ConvertWorldToCanvas({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f}));
    }
  }
  return FinalPosition();
}

engine::Vec2 FocusShadow::RestOffset() {
  // On a button the hand rests on its lower right, so its caption stays
  // readable; on the map or the field it points at the very spot.
  FocusShadowModel* m = model();
  engine::RectTransform* element = m && !m->HasFollow() ? Anchor::Locate(m->anchor) : nullptr;
  if (!element) return {0, 0};
  const engine::Rect bounds = element->CanvasRect();
  // Y grows upward, hence the minus: on a 200 x 80 button the hand rests 60 right of and 24 below
  // the centre.
  return {bounds.width * kHandRestAcross, -bounds.height * kHandRestDown};
}

engine::Vec2 FocusShadow::HotSpotPosition() const {
  return hotSpot ? hotSpot->rectTransform()->anchoredPosition : engine::Vec2{0, 0};
}

engine::Vec2 FocusShadow::HandPosition() const {
  return hand ? engine::RectTransform::Of(hand.Get())->anchoredPosition : engine::Vec2{0, 0};
}

void FocusShadow::RemoveCopies() {
  if (engine::Node* container = cloneContainer.Get()) {
    for (const auto& child : container->children()) engine::Node::Destroy(child.get());
  }
  // Both links are cleared at once, so Populate sees that there is no copy and can build the next
  // one straight away.
  clone.Reset();
  lastCloneOrigin.Reset();
}

void FocusShadow::MakeCopy(engine::RectTransform& source) {
  engine::Node* copy = FocusCopy::Make(source, cloneContainer.Get());
  copy->SetName(source.node()->name() + kCopySuffix);
  auto* rect = engine::RectTransform::Of(copy);
  // The copy arrives with the source's anchors, which relate to the source's own parent. Under
  // this container it is pinned to the centre, so that the measured bounds can be set as its size
  // and ElementPosition as its offset.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->pivot = {0.5f, 0.5f};
  const engine::Rect bounds = source.CanvasRect();
  rect->sizeDelta = {bounds.width, bounds.height};
  rect->anchoredPosition = ElementPosition(source);
  Log::Message("FOCUS COPY: " + copy->name() + " | size " + std::to_string(bounds.width) + "x" +
               std::to_string(bounds.height) + " | at " + std::to_string(rect->anchoredPosition.x) + "," +
               std::to_string(rect->anchoredPosition.y));
  // Fading panels inside the element show on the copy whatever state they were in.
  std::vector<ImageBlock*> blocks;
  copy->CollectBehavioursInChildren<ImageBlock>(blocks, true);
  for (ImageBlock* block : blocks) block->SetVisibility(true, false);
  clone = copy;
  // Remembered so that TrackCopy can follow the element and Populate can tell whether the next
  // step is about the same one.
  lastCloneOrigin = &source;
}

// Runs on each tick while the shadow is on, because the source may scroll, move or change size
// under its copy. If either of the two is gone, the copy is left as it stands.
void FocusShadow::TrackCopy() {
  engine::Node* copy = clone.Get();
  engine::RectTransform* source = lastCloneOrigin.Get();
  if (!copy || !source) return;
  auto* rect = engine::RectTransform::Of(copy);
  const engine::Rect bounds = source->CanvasRect();
  rect->anchoredPosition = ElementPosition(*source);
  rect->sizeDelta = {bounds.width, bounds.height};
}

void FocusShadow::KeepUsableCopies(bool shown) {
  engine::Node* container = usableContainer.Get();
  if (!container) return;
  if (!shown) {
    // Update calls this on every tick with the shadow off too, so the copies go as soon as the
    // step ends, without waiting for the fade.
    Utils::RemoveChildrenImmediate(container);
    return;
  }
  // Over an open popup only what is on the popup stays usable: the settings
  // corner would sit on the popup's close button, and the player closes the
  // popup first, as without the tutorial.
  auto* popups = PopupManager::Instance();
  engine::Panel* popup = popups ? popups->CurrentPopup() : nullptr;
  for (const std::string& name : alwaysUsable) {
    engine::RectTransform* source = Anchor::Locate(name);
    // The name is the only link between an entry and its copy. Finding it again here is what keeps
    // each tick from adding another copy, so the name set below must match this one exactly.
    engine::Node* copy = container->FindChild(name + kCopySuffix);
    // A copy goes when its source is missing, inactive, or outside the open popup, and is made
    // anew once the source qualifies again.
    if (!source || !source->node()->activeInHierarchy() || (popup && !source->node()->IsChildOf(popup->node()))) {
      if (copy) Utils::RemoveChildImmediate(copy);
      continue;
    }
    if (!copy) {
      copy = FocusCopy::Make(*source, container);
      copy->SetName(name + kCopySuffix);
    }
    // Repeated for existing copies as well, so they keep up with a source that moves or changes
    // size.
    auto* rect = engine::RectTransform::Of(copy);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->pivot = {0.5f, 0.5f};
    const engine::Rect bounds = source->CanvasRect();
    rect->sizeDelta = {bounds.width, bounds.height};
    rect->anchoredPosition = ElementPosition(*source);
  }
}

void FocusShadow::Populate() {
  FocusShadowModel* m = model();
  if (!m) return;
  const bool drag = m->IsDrag();
  Log::Message("POPULATE: " + m->text);
  try {
    // isEnabled is what the last Update found and prevEnabled what it was at the last completed
    // Populate. The sound and the closing of the side menu therefore come once per switch from off
    // to on, not with each step.
    if (isEnabled && !prevEnabled) {
      if (auto* popups = PopupManager::Instance()) popups->CloseSideMenu();
      Sound::Play(kHintSound);
    }
    if (clickAnywhere) clickAnywhere->SetActive(m->justInfo);
    if (clickAnywhereText) clickAnywhereText->SetActive(m->justInfo);
    if (hintText && !m->text.empty()) hintText->SetText(Localization::Translate(m->text));
    if (hintGroup) hintGroup->SetActive(!m->text.empty());
    if (engine::Node* follow = m->follow.Get()) {
      if (auto* director = HintDirector::Instance()) director->CameraTo(follow);
    }
    // A step with a live second world object shows no hand. Update checks justInfo as well before
    // showing it.
    handWanted_ = m->needHand && !m->followTarget.IsAlive();
    // Every new model may be clicked on again: no step can leave the hot spot
    // deaf, and a hot spot over a world object passes its tap to the map.
    if (hotSpot) hotSpot->raycastTarget = true;
    engine::RectTransform* element = Anchor::Locate(m->anchor);
    // An element half hidden in its list (a card under the bottom bar) is
    // scrolled into view first, so its copy never covers the bar.
    if (element && element->node()->activeInHierarchy()) ScrollSnap::BringIntoView(*element);
    // A drag's hot spot is on the world target, not on the card.
    FitHotSpot(element && element->node()->activeInHierarchy() && !drag ? element : nullptr, m->scale);
    if (element && element->node()->activeInHierarchy()) {
      // An information step makes no copy and a drag has its hot spot on the world target, so in
      // both cases what lies beneath must show through the hole.
      if (hotSpot) hotSpot->sprite = (drag || m->justInfo) ? holeSprite : noHoleSprite;
      // Steps in a row about the same element keep their copy; a different element drops it first,
      // which lets the next line build a new one.
      if (lastCloneOrigin.Get() != element) RemoveCopies();
      if (!clone && !m->justInfo && cloneContainer) MakeCopy(*element);
    } else {
      RemoveCopies();
      if (hotSpot) hotSpot->sprite = holeSprite;
      for (auto& image : images) {
        if (image) image->SetEnabled(true);
      }
    }
    // On opening, the hot spot is put in place at full scale, rather than gliding in from where
    // the previous step left it.
    if (isEnabled && !prevEnabled && hotSpot) {
      auto* rect = hotSpot->rectTransform();
      rect->anchoredPosition = FinalFinalPosition();
      hotSpot->node()->transform.localScale = {m->scale.x, m->scale.y, 0};
    }
    // Set last: if something above throws, the switch to on is still pending and the next Populate
    // goes through it again.
    prevEnabled = isEnabled;
  } catch (const std::exception& error) {
    Log::Error(std::string("FocusShadow: ") + error.what());
  }
}

void FocusShadow::FitHotSpot(engine::RectTransform* element, engine::Vec2 scale) {
  // World targets have no measurable bounds here, so they take a fixed size and the step's scale
  // alone makes the hole larger or smaller.
  hotSpotSize = kWorldHotSpotSize;
  // Around a UI element the hole takes the element's own size, whatever the
  // step's scale, so the whole element shows through it.
  if (element && std::abs(scale.x) > kMinScale && std::abs(scale.y) > kMinScale) {
    const engine::Rect bounds = element->CanvasRect();
    // Dividing by the scale cancels the node's own scaling: a 200 x 80 element at scale 2 gets 125
    // x 50, which is drawn as 250 x 100, a quarter more than the element.
    hotSpotSize = {bounds.width * kElementMargin / std::abs(scale.x), bounds.height * kElementMargin / std::abs(scale.y)};
  }
  if (hotSpot) hotSpot->rectTransform()->sizeDelta = hotSpotSize;
}

void FocusShadow::MoveHint(float dt) {
  FocusShadowModel* m = model();
  engine::Node* group = hintGroup.Get();
  if (!m || !group) return;
  engine::Node* goal = m->hintPosition == FocusHintPosition::Middle ? middlePos.Get()
                       : m->hintPosition == FocusHintPosition::Top  ? topPos.Get()
                                                                    : bottomPos.Get();
  if (!goal) return;
  auto* rect = engine::RectTransform::Of(group);
  engine::Vec2 target = engine::RectTransform::Of(goal)->anchoredPosition;
  // The box never hides what it talks about: over the hot spot it moves to
  // the other half of the screen.
  const float spotHalf = hotSpotSize.y * std::abs(m->scale.y) * 0.5f;
  // Half the box plus half the hole is the centre distance at which they just touch: a box 200
  // high and a hole 100 high overlap when closer than 150. Only heights are compared.
  const float reach = rect->sizeDelta.y * 0.5f + spotHalf;
  if (hotSpot && std::abs(target.y - HotSpotPosition().y) < reach) {
    // A place above the centre is swapped for the bottom one; a place at or below it, the middle
    // included, for the top one.
    engine::Node* other = target.y > 0 ? bottomPos.Get() : topPos.Get();
    if (other) target = engine::RectTransform::Of(other)->anchoredPosition;
  }
  rect->anchoredPosition = Lerp(rect->anchoredPosition, target, Clamp01(dt * m->speed));
}

void FocusShadow::PlacePanes() {
  // The panes are taken by index: left, right, bottom, top. With fewer than four nothing is
  // placed.
  if (!hotSpot || panes.size() < 4) return;
  auto* rect = hotSpot->rectTransform();
  const engine::Vec3 s = hotSpot->node()->transform.localScale;
  if (std::abs(s.x) < kMinScale || std::abs(s.y) < kMinScale) return;
  // Edges on whole window pixels: panes and hot spot then meet without a seam.
  engine::Canvas* canvas = OwnCanvas();
  const float pixel = canvas && canvas->scaleFactor() > 0 ? 1 / canvas->scaleFactor() : 1;
  // At scale factor 2 a pixel is 0.5 units, so an edge at 10.3 moves to 10.5.
  auto snap = [pixel](float v) { return std::round(v / pixel) * pixel; };
  const float w = hotSpotSize.x * std::abs(s.x), h = hotSpotSize.y * std::abs(s.y);
  const engine::Vec2 c = rect->anchoredPosition;
  const float left = snap(c.x - w * 0.5f), right = snap(c.x + w * 0.5f);
  const float bottom = snap(c.y - h * 0.5f), top = snap(c.y + h * 0.5f);
  // The hot spot is moved onto the rounded edges too, or it would miss the panes by part of a
  // pixel. hotSpotSize itself stays unrounded, so the rounding of its size does not add up over
  // the ticks.
  rect->anchoredPosition = {(left + right) * 0.5f, (bottom + top) * 0.5f};
  rect->sizeDelta = {(right - left) / std::abs(s.x), (top - bottom) / std::abs(s.y)};
  // Far beyond any screen, so the panes cover it whatever its shape.
  constexpr float kFar = 6000;
  // Left and right panes run the full height, while bottom and top fill only the strip between
  // them, so no point is covered twice. A pane whose edges cross gets size zero instead of a
  // negative one.
  auto set = [](engine::RectTransform* pane, float x0, float y0, float x1, float y1) {
    if (!pane) return;
    pane->anchoredPosition = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    pane->sizeDelta = {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  };
  set(panes[0].Get(), -kFar, -kFar, left, kFar);
  set(panes[1].Get(), right, -kFar, kFar, kFar);
  set(panes[2].Get(), left, -kFar, right, bottom);
  set(panes[3].Get(), left, top, right, kFar);
}

void FocusShadow::Update() {
  const float dt = engine::Time::deltaTime();
  handTime = std::fmod(handTime + dt, handPeriod);
  FocusShadowModel* m = model();
  // Read anew on each tick, so the shadow goes off by itself once the step no longer holds.
  isEnabled = m && m->Holds();
  if (shadow) shadow->SetActive(isEnabled);
  if (isEnabled && m) {
    lastTimeShowed = engine::Time::time();
    MoveHint(dt);
    TrackCopy();
    const engine::Vec2 goal = FinalFinalPosition();
    // The position functions return (0, 0) when they find nothing, so a goal at the very centre
    // leaves the hot spot where it is.
    if (hotSpot && goal.x * goal.x + goal.y * goal.y >= kMinSquaredOffset) {
      auto* rect = hotSpot->rectTransform();
      // A world target is approached smoothly, but on a UI element the hole sits exactly at once,
      // to stay with the copy that TrackCopy has just moved.
      rect->anchoredPosition = m->HasFollow() ? Lerp(rect->anchoredPosition, goal, Clamp01(dt * m->speed)) : goal;
    }
    if (hand) {
      auto* handRect = engine::RectTransform::Of(hand.Get());
      if (m->IsDrag()) {
        // The hand goes from the card to the hot spot during the first second of each period and
        // waits there for whatever remains of it.
        handRect->anchoredPosition = Lerp(UIPosition(), HotSpotPosition(), Clamp01(handTime));
      } else {
        // One full wave per period: a quarter of the way through, the hand is 14 units above its
        // resting place.
        const float bob = std::sin(handTime / handPeriod * kTau) * kHandBob;
        const engine::Vec2 rest = HotSpotPosition() + RestOffset();
        handRect->anchoredPosition = {rest.x, rest.y + bob};
      }
    }
    if (hotSpot) {
      engine::Vec3& scale = hotSpot->node()->transform.localScale;
      const float t = Clamp01(dt * m->speed);
      scale = {scale.x + (m->scale.x - scale.x) * t, scale.y + (m->scale.y - scale.y) * t, 0};
    }
  }
  const float target = isEnabled ? kTargetAlpha : 0;
  // The fade also runs without a model, at the default speed, so a shadow whose step was taken
  // away still clears.
  level_ = level_ + (target - level_) * std::clamp(dt * (m ? m->speed : FocusShadowModel::kDefaultSpeed), 0.0f, 1.0f);
  // Easing only comes ever closer to zero, so the rest is cut off; the hot spot is switched off on
  // the next line only at exactly zero.
  if (!isEnabled && level_ < 0.01f) level_ = 0;
  if (hotSpot) hotSpot->node()->SetActive(level_ > 0);
  // Divided by the target level, so the group reaches alpha 1 when the shadow is fully on.
  if (shadowGroup) shadowGroup->alpha = level_ / kTargetAlpha;
  if (hand) hand->SetActive(isEnabled && handWanted_ && m && !m->justInfo);
  KeepUsableCopies(isEnabled);
  // Has to follow the moves above, because it builds the panes from this tick's hot spot position
  // and scale.
  PlacePanes();
}

}  // namespace drumfield
