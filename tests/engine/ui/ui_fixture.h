#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/render/null_platform.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::testing {

// A blank application with a 540x960 window: the canvas is exactly the
// 1080x1920 reference at scale 0.5, so one canvas unit is half a pixel.
// Texts measure with the fixed-width measurer.
class UiFixture : public ::testing::Test {
 protected:
  static constexpr Int2 kWindow{540, 960};
  void SetUp() override {
    auto platform = std::make_unique<NullPlatform>();
    platform->SetWindowSize(kWindow);
    platform_ = platform.get();
    Application::SetPlatform(std::move(platform));
    Text::SetMeasurerForTests(std::make_shared<FixedWidthMeasurer>());
    Node* n = Node::Create("Canvas");
    canvas_ = n->AddBehaviour<Canvas>();
  }

  // A UI node under `parent` (the canvas when null) placed by its centre at
  // canvas point `center` with the given size.
  Node* Box(const std::string& name, Vec2 center, Vec2 size, Node* parent = nullptr) {
    Node* n = Node::Create(name, parent ? parent : canvas_->node());
    auto* rt = RectTransform::Of(n);
    Node* p = parent ? parent : canvas_->node();
    if (p == canvas_->node()) {
      rt->Place({0, 0}, {center.x - size.x / 2, center.y - size.y / 2}, size);
    } else {
      rt->Place({0.5f, 0.5f}, center, size);
    }
    return n;
  }
  Image* ImageBox(const std::string& name, Vec2 center, Vec2 size, Node* parent = nullptr) {
    return Box(name, center, size, parent)->AddBehaviour<Image>();
  }
  // Canvas point to window pixels at scale 0.5.
  static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x * 0.5f, 960 - canvasPoint.y * 0.5f}; }
  void Layout() { canvas_->UpdateLayout(); }
  EventSystem& Events() { return *EventSystem::current(); }
  // One frame of a pointer, straight into the event system.
  void Pointer(Vec2 canvasPoint, bool pressed, bool released, bool held) {
    Events().ProcessPointer(0, Screen(canvasPoint), pressed, released, held);
  }
  void Press(Vec2 p) { Pointer(p, true, false, true); }
  void Move(Vec2 p) { Pointer(p, false, false, true); }
  void Release(Vec2 p) { Pointer(p, false, true, false); }

  NullPlatform* platform_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
