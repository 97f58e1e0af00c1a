#pragma once
#include "engine/render/draw_list.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/affine2.h"

namespace engine {

class RectTransform;

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
  DrawList& list;
  // This graphic's local space (its rectangle) to window pixels.
  Affine2 localToScreen;
  // The product of the enclosing canvas groups' alphas.
  float alpha = 1;
  // Window pixels per canvas unit.
  float canvasScale = 1;
};

// Base of everything a canvas draws (images, texts). `raycastTarget` makes it
// a target of the event system's hit test; `grayscale` is the grayscale UI
// effect (locked cards, spent chapters).
class Graphic : public Behaviour {
 public:
  Rgba color = Rgba::White();
  bool raycastTarget = true;
  bool grayscale = false;
  // Multiplies `color`; controls set it for their pressed/disabled looks.
  Rgba stateTint = Rgba::White();

  RectTransform* rectTransform() const;
  virtual void Draw(UiDrawContext& context) = 0;
  // Whether a point of the local space hits this graphic; the rectangle by default.
  virtual bool HitTest(Vec2 local) const;

 protected:
  QuadStyle StyleWith(float alpha) const;
  // Appends a local-space rectangle with texture coordinates `uv` ((x, y)
  // its top-left in texture fractions).
  static void AddLocalQuad(UiDrawContext& context, const TexturePtr& texture, const Rect& local, const Rect& uv,
                           const QuadStyle& style);
};

}  // namespace engine
