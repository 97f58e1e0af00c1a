#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace engine::gallery {

// World height the walkers stand on, below the interface.
constexpr float kWalkerGround = -4.75f;

// Animates the gallery: frames of the gem, the radial fill, walkers bobbing.
class GalleryMotion : public Behaviour {
 public:
  std::vector<Weak<Image>> gems;
  Weak<Image> radial;
  std::vector<Weak<Node>> walkers;

  void Update() override;
};

}  // namespace engine::gallery
