#pragma once
#include <cstddef>

#include "engine/render/draw_list.h"

namespace engine {

// How a frame's quads become draw calls, shared by the SDL backend and the
// tests and benchmarks that count its calls.
//
// A quad is drawn from its texture (a grey copy for grayscale), multiplied
// by its colour; an added tint that shows is a second, additive draw of the
// texture's white silhouette. A draw of an opaque picture or colour at full
// strength needs no blending. Consecutive draws that share a texture (one
// atlas page serves many pictures), a variant of it, a blend mode and a
// clip rectangle go to the GPU as one call.
enum class TextureVariant { kNormal, kGray, kSilhouette, kCount };
enum class DrawBlend { kNone, kBlend, kAdd };

struct QuadDraw {
  TextureVariant variant = TextureVariant::kNormal;
  DrawBlend blend = DrawBlend::kBlend;
  // Vertex colour, 0..1.
  Rgba color;
};

// The draws of `quad` in order (0, 1 or 2 of them, into `out`); `opaque`
// tells whether its texture is fully opaque (Texture::IsOpaque).
int DrawsOf(const DrawQuad& quad, bool opaque, QuadDraw out[2]);

// What a run of draws shares; a change of any of it starts a new call,
// with two exceptions (DrawBatcher): an opaque draw joins a blended run (and
// a blended draw an opaque run, which is then blended: blending an opaque
// pixel changes nothing), and a plain colour rectangle joins a run whose
// texture has a white patch, drawn from that patch.
struct BatchKey {
  const Texture* texture = nullptr;
  TextureVariant variant = TextureVariant::kNormal;
  DrawBlend blend = DrawBlend::kBlend;
  bool clipped = false;
  Rect clip;
  bool operator==(const BatchKey& o) const {
    return texture == o.texture && variant == o.variant && blend == o.blend && clipped == o.clipped &&
           (!clipped || clip == o.clip);
  }
};

// Groups a frame's draws into calls, in order; the SDL drawer and
// CountDrawCalls share it, so the count is the drawer's.
class DrawBatcher {
 public:
  struct Placed {
    bool newCall = false;     // this draw starts a call
    bool fromWhite = false;   // a plain colour drawn from the run's white patch
    DrawBlend blend = DrawBlend::kBlend;  // the run's blend mode so far
  };
  Placed Add(const DrawQuad& quad, const QuadDraw& draw);
  const BatchKey& current() const { return current_; }

 private:
  BatchKey current_;
  bool any_ = false;
};

// The draw calls the backend issues for `list` (the clear and the bars
// around a letterboxed screen not counted).
size_t CountDrawCalls(const DrawList& list);

}  // namespace engine
