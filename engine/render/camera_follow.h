#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Camera;
class Node;

// The follow rig: on a camera's node, it keeps `target` at a chosen point of
// the screen. `screenX`/`screenY` are fractions of the screen (0.5 is the
// centre, y measured from the top); `damping` is the time in seconds the
// camera takes to close most of the gap (0 snaps). The camera stays
// `distance` units behind the target along its view direction.
class CameraFollow : public Behaviour {
 public:
  Weak<Node> target;
  float screenX = 0.5f;
  float screenY = 0.5f;
  float damping = 0;
  float distance = 10;

  void LateUpdate() override;
  // Jumps to the framed position at once (after a teleport or on start).
  void SnapToTarget();
  // The camera position that frames the target exactly.
  Vec3 DesiredPosition() const;
  Camera* camera() const;
  // The lens of the rig's camera (half the view height in world units).
  void SetOrthographicSize(float size);
  float orthographicSize() const;
};

}  // namespace engine
