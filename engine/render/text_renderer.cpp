/*
 * Turns one line of text into textured quads for a draw list. Raster keeps the placed line until
 * the text, pixel size or style differs from what it was made with, and both WorldSize and Emit go
 * through it, so they measure the same picture. Emit scales, rotates and projects the corners,
 * then adds the shadow before the text so the text lies on top.
 */
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

Rgba Clamped(Rgba c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

const PlacedLine& TextRenderer::Raster() const {
  if (text != rasterText_ || pixelSize != rasterPixelSize_ || style != rasterStyle_) {
    // The keys are stored before the font is asked for, so a missing font leaves an empty line
    // that is not retried until one of them changes.
    rasterText_ = text;
    rasterPixelSize_ = pixelSize;
    rasterStyle_ = style;
    raster_ = {};
    if (!text.empty()) {
      if (FontPtr font = Font::Default(pixelSize, style)) raster_ = UiAtlas::PlaceLine(font->RenderLineCached(text));
    }
  }
  return raster_;
}

Vec2 TextRenderer::WorldSize() const {
  const PlacedLine& line = Raster();
  if (!line.texture || line.height <= 0 || !node()) return {};
  const WorldPose pose = ComputeWorldPose(*node());
  const float aspect = float(line.width) / float(line.height);
  // A 200 by 50 line at lineHeight 0.6 and scale 1 measures 2.4 by 0.6.
  return {lineHeight * std::fabs(pose.scale.x) * aspect, lineHeight * std::fabs(pose.scale.y)};
}

void TextRenderer::Emit(DrawList& list, const WorldView& view) const {
  if (!node() || color.a <= 0) return;
  const PlacedLine& line = Raster();
  if (!line.texture || line.height <= 0) return;
  const WorldPose pose = ComputeWorldPose(*node());
  const float height = lineHeight * pose.scale.y;
  const float width = lineHeight * pose.scale.x * float(line.width) / float(line.height);
  // The scale keeps its sign here, so a negative one mirrors the quad.
  const float x0 = -pivot.x * width, x1 = (1 - pivot.x) * width;
  const float y0 = -pivot.y * height, y1 = (1 - pivot.y) * height;
  const Vec2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  float c = 1, s = 0;
  if (pose.rotationZ != 0) {
    c = std::cos(pose.rotationZ * kDegToRad);
    s = std::sin(pose.rotationZ * kDegToRad);
  }
  const Vec2 center = view.Project(pose.position);
  auto quad = [&](Vec2 shift, Rgba tone) {
    DrawQuad q;
    q.texture = line.texture;
    q.uvs = {Vec2{line.uv.x, line.uv.y}, Vec2{line.uv.xMax(), line.uv.y}, Vec2{line.uv.xMax(), line.uv.yMax()},
             Vec2{line.uv.x, line.uv.yMax()}};
    for (int i = 0; i < 4; ++i) {
      const float rx = local[i].x * c - local[i].y * s, ry = local[i].x * s + local[i].y * c;
      // Screen y grows downward, hence the subtraction; the shift joins after rotation, so the
      // shadow falls the same way at any angle.
      q.corners[i] = {center.x + (rx + shift.x) * view.pixelsPerUnit, center.y - (ry + shift.y) * view.pixelsPerUnit};
    }
    q.style.color = Clamped(tone);
    list.Add(std::move(q));
  };
  const Rgba shown = Clamped(color);
  if (shadowColor.a > 0) {
    Rgba shadow = shadowColor;
    shadow.a *= shown.a;
    const float offset = kShadowOffset * std::fabs(height);
    quad({offset, -offset}, shadow);
  }
  quad({0, 0}, shown);
}

}  // namespace engine
