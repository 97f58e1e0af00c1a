#include "engine/render/draw_batches.h"

namespace engine {

int DrawsOf(const DrawQuad& q, bool opaque, QuadDraw out[2]) {
  const QuadStyle& s = q.style;
  if (!q.texture) opaque = true;  // a solid colour covers what is under it
  int count = 0;
  if (s.color.a > 0) {
    Rgba c = s.color;
    if (!q.texture && s.grayscale) c.r = c.g = c.b = Luminance(c.r, c.g, c.b);
    const bool covers = c.a >= 1 && opaque;
    out[count++] = {s.grayscale && q.texture ? TextureVariant::kGray : TextureVariant::kNormal,
                    covers ? DrawBlend::kNone : DrawBlend::kBlend, c};
  }
  const Rgba& t = s.tint;
  // A tint below half a step of an 8-bit channel adds nothing a screen shows.
  constexpr float kInvisible = 0.5f / 255.0f;
  if (s.color.a > 0 && (t.r * t.a >= kInvisible || t.g * t.a >= kInvisible || t.b * t.a >= kInvisible)) {
    out[count++] = {TextureVariant::kSilhouette, DrawBlend::kAdd, {t.r * t.a, t.g * t.a, t.b * t.a, s.color.a}};
  }
  return count;
}

size_t CountDrawCalls(const DrawList& list) {
  size_t calls = 0;
  bool any = false;
  BatchKey current;
  for (const DrawQuad& q : list.quads()) {
    if (q.texture && q.texture->IsEmpty()) continue;
    QuadDraw draws[2];
    const int count = DrawsOf(q, q.texture && q.texture->IsOpaque(), draws);
    for (int i = 0; i < count; ++i) {
      BatchKey key{q.texture.get(), draws[i].variant, draws[i].blend, q.clipped, q.clip};
      // A solid colour has no texture to share; its silhouette is itself.
      if (!q.texture) key.variant = TextureVariant::kNormal;
      if (!any || !(key == current)) {
        ++calls;
        current = key;
        any = true;
      }
    }
  }
  return calls;
}

}  // namespace engine
