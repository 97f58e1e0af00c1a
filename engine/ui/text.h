#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/ui_atlas.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace engine {

// A UI text: rich-text markup (see ParseRichText), wrapping, alignment, in
// the default fonts (DejaVu Sans, regular and bold), which cover Latin and
// Cyrillic. The layout is kept until the text, its settings, its box or the
// canvas scale change; rasterised lines come from the font's line cache, so
// a steady frame lays out and rasterises nothing.
class Text : public Graphic, public LayoutSource {
 public:
  using SpriteResolver = std::function<SpritePtr(const std::string& name)>;

  float fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  // Shrinks the font (down to `minFontSize`) until the text fits its box,
  // for captions and titles whose translations run long.
  bool bestFit = false;
  float minFontSize = 16;

  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++textVersion_;
  }

  // Inline icons (<sprite name=...>) are looked up here; the asset store
  // installs its lookup. An icon that is not found takes its room and is not drawn.
  static void SetSpriteResolver(SpriteResolver resolver);
  static const SpriteResolver& spriteResolver();
  static SpritePtr ResolveSprite(const std::string& name);
  // Replaces the font measurements in the running game; null restores the
  // fonts. Tests stand in for the platform's fonts, whose glyph widths differ
  // from machine to machine, so a layout they check is the same everywhere.
  static void SetMeasurerForTests(std::shared_ptr<const TextMeasurer> measurer);

  // The layout for the current box (computed when stale).
  const TextLayout& CurrentLayout();
  // The font size the drawn layout uses: `fontSize`, or less when best fit shrank it.
  float ShownFontSize();
  // The size the text needs: unwrapped width, and height at `width`.
  float PreferredWidth();
  float PreferredHeight(float width);

  void Draw(UiDrawContext& context) override;
  LayoutSizes GetLayoutSizes(int axis, float crossSize) override;

  // How many times a layout was computed (benchmarks check the cache).
  static int64_t layoutCount();

 private:
  struct Key {
    uint64_t textVersion;
    float fontSize, lineSpacing, width, height, scale;
    bool bold, richText, wrap;
    TextAnchor alignment;
    Rgba color;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float width, float height, bool wrapping) const;
  const TextLayout& LayoutFor(Key key, TextLayout& cache, Key& cachedKey, bool& valid);
  float CanvasScale() const;

  std::string text_;
  uint64_t textVersion_ = 0;
  // The drawn layout, the unwrapped one (preferred width) and the one at
  // the width a layout group asked about (preferred height).
  TextLayout layout_, unwrapped_, atWidth_;
  Key layoutKey_{}, unwrappedKey_{}, atWidthKey_{};
  bool layoutValid_ = false, unwrappedValid_ = false, atWidthValid_ = false;
  // The box and settings the best fit was found for, and the size it found.
  Key fittedFor_{};
  float fittedSize_ = 0;
  bool fittedValid_ = false;
  // Rasterised runs of the drawn layout, one per piece (null for icons),
  // kept until the layout changes.
  std::vector<PlacedLine> pieceTextures_;
  bool piecesReady_ = false;
};

}  // namespace engine
