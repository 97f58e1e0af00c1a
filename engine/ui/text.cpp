/*
 * Draws a text by turning its string into a layout, the layout's pieces into rasterised lines and
 * those into quads. The inputs of a layout are gathered in a Key, and LayoutFor() computes again
 * only when the key differs from the cached one. Draw() goes through CurrentLayout(), which also
 * runs the best fit, and then relies on the scale left in layoutKey_. The preferred-size calls use
 * two caches of their own, so measuring does not throw away the drawn layout.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/font.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The running game's icon lookup, font stand-in and layout count.
struct TextState {
  Text::SpriteResolver resolver;
  std::shared_ptr<const TextMeasurer> measurer;
  int64_t layouts = 0;
};

TextState& TheText() { return Runtime::Current().Get<TextState>(); }
Text::SpriteResolver& Resolver() { return TheText().resolver; }
std::shared_ptr<const TextMeasurer>& MeasurerOverride() { return TheText().measurer; }

// Rounds to whole pixels with a floor of 1: size 36 at scale 1.5 gives 54.
int PixelSize(const TextStyle& style, float scale) { return std::max(1, int(std::lround(style.size * scale))); }

FontPtr FontFor(const TextStyle& style, float scale) {
  return Font::Default(PixelSize(style, scale), style.bold ? Font::Style::Bold : Font::Style::Regular);
}

// Measures with the fonts at the pixel size the text is drawn at, in canvas
// units, so what is laid out is what is drawn.
class FontMeasurer : public TextMeasurer {
 public:
  explicit FontMeasurer(float scale) : scale_(scale > 0 ? scale : 1) {}
  float Width(std::string_view utf8, const TextStyle& s) const override {
    auto f = FontFor(s, scale_);
    // Turns pixels back into canvas units: 108 pixels at scale 1.5 are 72 units. Without a font
    // the fixed-width estimate is used, which needs no division because it works from the style's
    // size.
    return f ? float(f->MeasureWidth(utf8)) / scale_ : fallback_.Width(utf8, s);
  }
  float Ascent(const TextStyle& s) const override {
    auto f = FontFor(s, scale_);
    return f ? float(f->ascent()) / scale_ : fallback_.Ascent(s);
  }
  float Descent(const TextStyle& s) const override {
    auto f = FontFor(s, scale_);
    return f ? float(f->descent()) / scale_ : fallback_.Descent(s);
  }
  float LineHeight(const TextStyle& s) const override {
    auto f = FontFor(s, scale_);
    return f ? float(std::max(f->lineSkip(), f->height())) / scale_ : fallback_.LineHeight(s);
  }

 private:
  float scale_;
  FixedWidthMeasurer fallback_;
};

float SpriteAspectOf(const std::string& name) {
  SpritePtr s = Text::ResolveSprite(name);
  // A missing sprite or one without height counts as square, which also avoids a division by zero.
  return s && s->rect.height > 0 ? s->rect.width / s->rect.height : 1.0f;
}

}  // namespace

void Text::SetSpriteResolver(SpriteResolver resolver) { Resolver() = std::move(resolver); }

const Text::SpriteResolver& Text::spriteResolver() { return Resolver(); }

SpritePtr Text::ResolveSprite(const std::string& name) { return Resolver() ? Resolver()(name) : nullptr; }

void Text::SetMeasurerForTests(std::shared_ptr<const TextMeasurer> measurer) { MeasurerOverride() = std::move(measurer); }

int64_t Text::layoutCount() { return TheText().layouts; }

float Text::CanvasScale() const {
  // The canvas the last layout pass placed this text in.
  RectTransform* rt = rectTransform();
  Canvas* c = rt && rt->canvas() ? rt->canvas() : Canvas::Find(node());
  return c && c->scaleFactor() > 0 ? c->scaleFactor() : 1;
}

Text::Key Text::MakeKey(float width, float height, bool wrapping) const {
  // The values must follow the order in which Key declares its fields; two swapped floats would
  // still compile and would corrupt the layout settings.
  return {textVersion_, fontSize, lineSpacing, width, height, CanvasScale(), bold, richText, wrapping, alignment, color};
}

const TextLayout& Text::LayoutFor(Key key, TextLayout& cache, Key& cachedKey, bool& valid) {
  if (valid && cachedKey == key) return cache;
  ++TheText().layouts;
  // Only the drawn layout has rasterised pieces. They are matched by index, so they are stale as
  // soon as layout_ is replaced.
  if (&cache == &layout_) piecesReady_ = false;
  TextStyle base;
  // Taken from the key, not from the fontSize field, because the best fit passes in smaller sizes.
  base.size = key.fontSize > 0 ? key.fontSize : 1;
  base.bold = bold;
  base.color = color;
  auto spans = richText ? ParseRichText(text_, base) : PlainText(text_, base);
  TextLayoutSettings settings;
  settings.width = key.width;
  settings.height = key.height;
  settings.wrap = key.wrap;
  settings.alignment = alignment;
  settings.lineSpacing = lineSpacing;
  if (auto& m = MeasurerOverride()) {
    cache = LayoutText(spans, settings, *m, SpriteAspectOf);
  } else {
    cache = LayoutText(spans, settings, FontMeasurer(key.scale), SpriteAspectOf);
  }
  cachedKey = std::move(key);
  valid = true;
  return cache;
}

namespace {

// Each try of the best fit is this much smaller than the last.
constexpr float kBestFitStep = 0.92f;
// Rounding slack when comparing a layout with its box.
constexpr float kFitSlack = 0.5f;

}  // namespace

const TextLayout& Text::CurrentLayout() {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  Key nominal = MakeKey(r.width, r.height, wrap);
  if (!bestFit || r.width <= 0 || r.height <= 0) return LayoutFor(nominal, layout_, layoutKey_, layoutValid_);
  // Without this shortcut a steady frame would start again at the full size, overwrite layout_ and
  // repeat the whole search.
  if (fittedValid_ && fittedFor_ == nominal) {
    Key fitted = nominal;
    fitted.fontSize = fittedSize_;
    return LayoutFor(fitted, layout_, layoutKey_, layoutValid_);
  }
  // A fontSize already below minFontSize is kept as it is, not raised.
  const float smallest = std::min(minFontSize, fontSize);
  Key tried = nominal;
  for (;;) {
    const TextLayout& layout = LayoutFor(tried, layout_, layoutKey_, layoutValid_);
    const bool fits = layout.width <= r.width + kFitSlack && layout.height <= r.height + kFitSlack;
    if (fits || tried.fontSize <= smallest) break;
    // From 36 with a minimum of 16 the tries are 36, 33.12, about 30.47 and so on, with the last
    // at exactly 16. That one is accepted even when it does not fit.
    tried.fontSize = std::max(smallest, tried.fontSize * kBestFitStep);
  }
  fittedFor_ = nominal;
  fittedSize_ = tried.fontSize;
  fittedValid_ = true;
  return layout_;
}

float Text::ShownFontSize() {
  CurrentLayout();
  return layoutValid_ ? layoutKey_.fontSize : fontSize;
}

float Text::PreferredWidth() {
  return LayoutFor(MakeKey(0, 0, false), unwrapped_, unwrappedKey_, unwrappedValid_).width;
}

float Text::PreferredHeight(float width) {
  // Shares the cache of PreferredWidth(), since without wrapping the width has no influence. Both
  // branches use the nominal fontSize, so a best fit does not change the size the text asks for.
  if (!wrap || width <= 0) return LayoutFor(MakeKey(0, 0, false), unwrapped_, unwrappedKey_, unwrappedValid_).height;
  return LayoutFor(MakeKey(width, 0, true), atWidth_, atWidthKey_, atWidthValid_).height;
}

LayoutSizes Text::GetLayoutSizes(int axis, float crossSize) {
  // The width ignores crossSize; the height takes it as the width to wrap at.
  if (axis == 0) return {0, PreferredWidth(), 0};
  return {0, PreferredHeight(crossSize), 0};
}

void Text::Draw(UiDrawContext& c) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const float alpha = c.alpha;
  const TextLayout& layout = CurrentLayout();
  const Rect box = rt->rect();
  // Read after CurrentLayout(), which may have replaced layoutKey_. Lines are rasterised and
  // scaled back with this same value.
  const float scale = layoutKey_.scale;
  if (!piecesReady_ && !MeasurerOverride()) {
    // One slot for each piece, icons included, so index i means the same in both loops.
    pieceTextures_.assign(layout.pieces.size(), {});
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
      const TextPiece& p = layout.pieces[i];
      if (!p.sprite.empty()) continue;
      if (FontPtr font = FontFor(p.style, scale)) pieceTextures_[i] = UiAtlas::PlaceLine(font->RenderLineCached(p.text));
    }
    piecesReady_ = true;
  }
  for (size_t i = 0; i < layout.pieces.size(); ++i) {
    const TextPiece& p = layout.pieces[i];
    // Local space is y up; the layout's y runs down from the box's top.
    const float top = box.yMax() - p.y;
    QuadStyle style;
    style.grayscale = grayscale;
    if (!p.sprite.empty()) {
      SpritePtr sprite = ResolveSprite(p.sprite);
      if (!sprite) continue;
      UiAtlas::Adopt(*sprite);
      // Icons keep their own colours: the text colour and state tint are left out, and only the
      // alphas apply.
      style.color = {1, 1, 1, alpha * color.a};
      AddLocalQuad(c, sprite->texture, {box.x + p.x, top - p.height, p.width, p.height}, sprite->UvRect(), style);
      continue;
    }
    style.color = p.style.color * stateTint;
    style.color.a *= alpha;
    if (style.color.a <= 0) continue;
    // With replaced measurements no font is rasterised; a run is drawn as an untextured quad of
    // its measured size.
    if (MeasurerOverride()) {
      AddLocalQuad(c, nullptr, {box.x + p.x, top - p.height, p.width, p.height}, {0, 0, 1, 1}, style);
      continue;
    }
    const PlacedLine& line = pieceTextures_[i];
    if (!line.texture) continue;
    // The placed line is in pixels: 54 pixels high at scale 1.5 is 36 canvas units.
    float w = float(line.width) / scale, h = float(line.height) / scale;
    AddLocalQuad(c, line.texture, {box.x + p.x, top - h, w, h}, line.uv, style);
  }
}

}  // namespace engine
