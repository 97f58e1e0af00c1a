#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// Measures runs of text in canvas units.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float Width(std::string_view utf8, const TextStyle& style) const = 0;
  // Above and below the baseline (both positive) and from line to line.
  virtual float Ascent(const TextStyle& style) const = 0;
  virtual float Descent(const TextStyle& style) const = 0;
  virtual float LineHeight(const TextStyle& style) const = 0;
};

// Every code point advances half the size; lines are 1.2 sizes apart.
// Deterministic, for tests and for running without font files.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  float Width(std::string_view utf8, const TextStyle& style) const override;
  float Ascent(const TextStyle& style) const override { return style.size * 0.9f; }
  float Descent(const TextStyle& style) const override { return style.size * 0.3f; }
  float LineHeight(const TextStyle& style) const override { return style.size * 1.2f; }
};

struct TextLayoutSettings {
  // Width of the box; lines wrap at it when `wrap` is set.
  float width = 0;
  float height = 0;
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
};

// One run of one style on one line, or one inline icon. Positions are from
// the box's top-left corner, x right, y down; (x, y) is the top-left corner
// of the run's font box (its baseline is `ascent` below).
struct TextPiece {
  std::string text;
  TextStyle style;
  std::string sprite;
  float x = 0, y = 0, width = 0, height = 0, ascent = 0;
  int line = 0;
};

struct TextLine {
  float top = 0, height = 0, ascent = 0, width = 0;
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  std::vector<TextLine> lines;
  // The width of the widest line and the height of all lines.
  float width = 0, height = 0;
};

// Width over height of an inline icon (1 when unknown).
using SpriteAspect = std::function<float(const std::string& name)>;

// Lays out runs in a box: wraps at spaces (a word wider than the box breaks
// between code points), breaks at '\n', aligns each line and the block.
// Icons are as tall as their run's ascent plus descent and sit on its line.
TextLayout LayoutText(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings,
                      const TextMeasurer& measurer, const SpriteAspect& aspect = nullptr);

}  // namespace engine
