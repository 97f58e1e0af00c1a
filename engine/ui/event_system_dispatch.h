#pragma once
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// The nearest node from `start` upwards with an enabled behaviour that
// implements `Handler`, or null.
template <class Handler>
Node* FindHandlerNode(Node* start) {
  for (Node* n = start; n; n = n->parent()) {
    if (!n->activeInHierarchy()) continue;
    for (auto& b : n->behaviours()) {
      if (b->isActiveAndEnabled() && !b->IsBeingDestroyed() && dynamic_cast<Handler*>(b.get())) return n;
    }
  }
  return nullptr;
}

// Calls `call` on every enabled behaviour of `node` that implements `Handler`.
template <class Handler, class Call>
bool SendToNode(Node* node, Call&& call) {
  if (!node) return false;
  std::vector<Weak<Behaviour>> targets;
  for (auto& b : node->behaviours()) {
    if (b->isActiveAndEnabled() && dynamic_cast<Handler*>(b.get())) targets.emplace_back(b.get());
  }
  for (auto& weak : targets) {
    Behaviour* b = weak.Get();
    if (b && b->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(b));
  }
  return !targets.empty();
}

// Finds the handling node from `start` upwards and sends to it.
template <class Handler, class Call>
Node* SendUpwards(Node* start, Call&& call) {
  Node* target = FindHandlerNode<Handler>(start);
  if (target) SendToNode<Handler>(target, call);
  return target;
}

}  // namespace engine
