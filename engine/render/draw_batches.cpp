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

namespace {

bool BlendsMix(DrawBlend a, DrawBlend b) { return a != DrawBlend::kAdd && b != DrawBlend::kAdd; }

DrawBlend Mixed(DrawBlend a, DrawBlend b) { return a == b ? a : DrawBlend::kBlend; }

}  // namespace

DrawBatcher::Placed DrawBatcher::Add(const DrawQuad& q, const QuadDraw& d) {
  BatchKey key{q.texture.get(), d.variant, d.blend, q.clipped, q.clip};
  // A solid colour has no texture to share; its silhouette is itself.
  if (!q.texture) key.variant = TextureVariant::kNormal;
  Placed placed;
  if (any_ && current_.clipped == key.clipped && (!key.clipped || current_.clip == key.clip)) {
    const bool sameTexture = key.texture == current_.texture && key.variant == current_.variant;
    // The patch stays white in the grey and the silhouette copies too.
    const bool white = !key.texture && current_.texture && current_.texture->HasWhiteTexel();
    const bool blends = key.blend == current_.blend || BlendsMix(key.blend, current_.blend);
    if ((sameTexture || white) && blends) {
      current_.blend = Mixed(current_.blend, key.blend);
      placed.fromWhite = white;
      placed.blend = current_.blend;
      return placed;
    }
  }
  current_ = key;
  any_ = true;
  placed.newCall = true;
  placed.blend = key.blend;
  return placed;
}

size_t CountDrawCalls(const DrawList& list) {
  size_t calls = 0;
  DrawBatcher batcher;
  for (const DrawQuad& q : list.quads()) {
    if (q.texture && q.texture->IsEmpty()) continue;
    QuadDraw draws[2];
    const int count = DrawsOf(q, q.texture && q.texture->IsOpaque(), draws);
    for (int i = 0; i < count; ++i) calls += batcher.Add(q, draws[i]).newCall ? 1 : 0;
  }
  return calls;
}

}  // namespace engine
