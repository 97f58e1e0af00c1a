#include "src/tutorial/anchor.h"

#include "engine/scene/node.h"

namespace drumfield {

std::unordered_map<std::string, engine::Weak<engine::RectTransform>>& Anchor::Cache() {
  static std::unordered_map<std::string, engine::Weak<engine::RectTransform>> cache;
  return cache;
}

void Anchor::Awake() { SetAnchor(anchor, false); }

void Anchor::SetAnchor(const std::string& a, bool forceRewrite) {
  if (a.empty()) return;
  anchor = a;
  auto* rect = engine::RectTransform::Of(node());
  if (!rect) return;
  auto& cache = Cache();
  auto found = cache.find(a);
  // A destroyed element's claim has lapsed.
  if (forceRewrite || found == cache.end() || !found->second) cache[a] = rect;
}

engine::RectTransform* Anchor::Locate(const std::string& anc) {
  if (anc.empty()) return nullptr;
  auto& cache = Cache();
  auto found = cache.find(anc);
  return found == cache.end() ? nullptr : found->second.Get();
}

void Anchor::ResetAnchors() { Cache().clear(); }

}  // namespace drumfield
