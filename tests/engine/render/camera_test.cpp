#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/camera_follow.h"
#include "engine/scene/node.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testing::RenderFixture {
 protected:
  Camera* MakeCamera(Vec3 position, float size, float tilt) {
    Node* node = Node::Create("camera");
    node->transform.localPosition = position;
    Camera* camera = node->AddBehaviour<Camera>();
    camera->orthographicSize = size;
    camera->tilt = tilt;
    return camera;
  }
};

TEST_F(CameraTest, WorldToScreenOnAFlatMapCamera) {
  // 800 px tall showing 2 * 4 units: 100 px per unit.
  Camera* camera = MakeCamera({10, 5, -10}, 4, 0);
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 100);
  ExpectNear(camera->WorldToScreenPoint({10, 5, 0}), {200, 400, 10});
  ExpectNear(camera->WorldToScreenPoint({11, 7, 0}), {300, 200, 10});  // up is smaller y
  ExpectNear(camera->ScreenToWorldPoint({300, 200, 10}), {11, 7, 0});
}

TEST_F(CameraTest, ScreenRaysMeetTheGroundAndTheMapPlane) {
  struct Case {
    const char* what;
    Vec3 position;
    float tilt;
    Vec2 screen;
    Plane plane;
    Vec3 expected;
  };
  const Case cases[] = {
      {"map camera, centre", {3, 2, -10}, 0, {200, 400}, Plane::Map(), {3, 2, 0}},
      {"map camera, corner", {3, 2, -10}, 0, {0, 0}, Plane::Map(), {1, 6, 0}},
      {"top-down battle camera", {0, 10, 4}, 90, {300, 400}, Plane::Ground(), {1, 0, 4}},
      // Looking 45 degrees down from (0, 10, -10): the centre ray meets y = 0 at z = 0;
      // a point 100 px above the centre is 1 unit along the camera's up axis.
      {"tilted battle camera, centre", {0, 10, -10}, 45, {200, 400}, Plane::Ground(), {0, 0, 0}},
      {"tilted battle camera, above centre",
       {0, 10, -10},
       45,
       {200, 300},
       Plane::Ground(),
       {0, 0, 1.41421356f * 1.0f + 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Camera* camera = MakeCamera(c.position, 4, c.tilt);
    auto hit = camera->ScreenToPlane(c.screen, c.plane);
    ASSERT_TRUE(hit.has_value());
    ExpectNear(*hit, c.expected);
    // Back to the same screen point.
    Vec3 back = camera->WorldToScreenPoint(*hit);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    Node::Destroy(camera->node());
    Node::FlushDestroyed();
  }
}

TEST_F(CameraTest, RayParallelToThePlaneMisses) {
  Camera* camera = MakeCamera({0, 1, 0}, 4, 0);  // looks along +z, ground y = 0 is parallel
  EXPECT_FALSE(camera->ScreenToPlane({200, 400}, Plane::Ground()).has_value());
}

TEST_F(CameraTest, MainIsTheLowestDepthAndForgetsDestroyedCameras) {
  Camera* a = MakeCamera({}, 5, 0);
  Camera* b = MakeCamera({}, 5, 0);
  b->depth = -1;
  EXPECT_EQ(Camera::main(), b);
  Node::Destroy(b->node());
  Node::FlushDestroyed();
  EXPECT_EQ(Camera::main(), a);
}

TEST_F(CameraTest, FollowRigFramesTheTargetAtTheChosenScreenPoint) {
  Camera* camera = MakeCamera({}, 4, 30);
  auto* rig = camera->node()->AddBehaviour<CameraFollow>();
  Node* target = Node::Create("target");
  target->transform.localPosition = {2, 0, 7};
  rig->target = target;
  rig->screenY = 0.75f;  // target in the lower half
  rig->SnapToTarget();
  Vec3 screen = camera->WorldToScreenPoint(target->WorldPosition());
  EXPECT_NEAR(screen.x, 200, 1e-2f);
  EXPECT_NEAR(screen.y, 600, 1e-2f);
  EXPECT_NEAR(screen.z, rig->distance, 1e-3f);

  // With damping the camera closes part of the gap each frame, never overshooting.
  rig->damping = 0.2f;
  target->transform.localPosition = {6, 0, 7};
  Application::Step(1.0f / 60);
  float x1 = camera->WorldToScreenPoint(target->WorldPosition()).x;
  EXPECT_GT(x1, 200);
  for (int i = 0; i < 120; ++i) Application::Step(1.0f / 60);
  EXPECT_NEAR(camera->WorldToScreenPoint(target->WorldPosition()).x, 200, 0.5f);

  Node::Destroy(target);
  Node::FlushDestroyed();
  Application::Step(1.0f / 60);  // a lost target leaves the camera where it is
}

}  // namespace
}  // namespace engine
