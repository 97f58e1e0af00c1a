/*
 * Maps anchor names to weak references to UI elements, so that an element can be found by name and
 * its screen position read. SetAnchor writes the map, called from Awake, Start and Add; Locate and
 * ScreenPoint read it. The map belongs to the current game context, and a destroyed element leaves
 * an entry that reads as null.
 */
#include "src/tutorial/anchor.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_automation.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {
namespace {

// The current game's named elements, and whether scripts can find them yet.
struct AnchorState {
  std::unordered_map<std::string, engine::Weak<engine::RectTransform>> cache;
  bool locatorRegistered = false;
};

AnchorState& Anchors() { return GameContext::Current().Get<AnchorState>(); }

}  // namespace

std::unordered_map<std::string, engine::Weak<engine::RectTransform>>& Anchor::Cache() { return Anchors().cache; }

void Anchor::Awake() { SetAnchor(anchor, false); }

void Anchor::Start() { SetAnchor(anchor, false); }

void Anchor::SetAnchor(const std::string& a, bool forceRewrite) {
  // A behaviour that has no name yet changes nothing here, so Awake can run before the name is
  // filled in and Start claims it later.
  if (a.empty()) return;
  // The field takes the requested name even when a live element keeps the claim, so it does not
  // prove ownership.
  anchor = a;
  // Only UI elements are registered; a plain scene node keeps its name unclaimed.
  auto* rect = node()->GetBehaviour<engine::RectTransform>();
  if (!rect) return;
  auto& cache = Cache();
  auto found = cache.find(a);
  // A destroyed element's claim has lapsed.
  if (forceRewrite || found == cache.end() || !found->second) cache[a] = rect;
}

Anchor* Anchor::Add(engine::Node* node, const std::string& name, bool forceRewrite) {
  if (!node) return nullptr;
  auto* anchor = node->GetBehaviour<Anchor>();
  if (!anchor) anchor = node->AddBehaviour<Anchor>();
  anchor->SetAnchor(name, forceRewrite);
  return anchor;
}

engine::RectTransform* Anchor::Locate(const std::string& anc) {
  if (anc.empty()) return nullptr;
  auto& cache = Cache();
  auto found = cache.find(anc);
  return found == cache.end() ? nullptr : found->second.Get();
}

void Anchor::ResetAnchors() { Cache().clear(); }

std::optional<engine::Vec2> Anchor::ScreenPoint(const std::string& anc) {
  engine::RectTransform* rect = Locate(anc);
  if (!rect || !rect->node()->activeInHierarchy() || !engine::Canvas::Find(rect->node())) return std::nullopt;
  // Pending layout changes must be applied before the rectangle is read, or the centre could be
  // out of date.
  engine::Canvas::UpdateAllLayouts();
  return rect->ScreenCenter();
}

void Anchor::RegisterLocator() {
  if (Anchors().locatorRegistered) return;
  Anchors().locatorRegistered = true;
  engine::UiAutomation::AddLocator(&Anchor::ScreenPoint);
}

}  // namespace drumfield
