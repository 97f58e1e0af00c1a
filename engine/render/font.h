#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Text rasterisation (SDL2_ttf behind this interface; nothing else in the
// engine or the game touches SDL_ttf).
//
// Agreement with engine/ui: rich text is laid out by the UI from runs of one
// style. For each run it picks `Font::Default(size, style)`, measures with
// MeasureWidth (wrapping word by word), and draws the texture from
// RenderLineCached, one quad per run, at baseline = line top + ascent().
// Textures are white with coverage in alpha unless a colour is given, so the
// quad's colour gives the run its colour and the same texture serves every
// colour. The default fonts are DejaVu Sans and DejaVu Sans Bold, which
// cover Latin and Cyrillic.
class Font {
 public:
  enum class Style { Regular, Bold };
  struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  };

  // A font file by a small number: the same path always gets the same one.
  using FaceHandle = uint32_t;
  static FaceHandle Intern(const std::string& path);

  // The game's font at `pixelSize` (clamped to 1..512). Null when the font
  // file cannot be opened; that is reported once.
  static std::shared_ptr<Font> Default(int pixelSize, Style style = Style::Regular);
  // Any TrueType file; fonts are shared by (file, size). Null when it cannot
  // be opened (reported once per file).
  static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
  // The same by an interned file; finding an open font compares no text.
  static std::shared_ptr<Font> Get(FaceHandle face, int pixelSize);
  // The file Default uses for a style ("" when none was found).
  static std::string DefaultPath(Style style);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  // Pixels above the baseline, below it (a positive number), and from one
  // line's top to the next.
  int ascent() const;
  int descent() const;
  int height() const;
  int lineSkip() const;

  // Width in pixels of one line of UTF-8 text, kerning included.
  int MeasureWidth(std::string_view utf8) const;
  bool HasGlyph(char32_t c) const;
  bool GetGlyphMetrics(char32_t c, GlyphMetrics& out) const;

  // One line of text (line breaks are not interpreted) as a texture of
  // height() rows with the baseline at ascent(). Null for empty text.
  TexturePtr RenderLine(std::string_view utf8, Rgba color = Rgba::White()) const;
  // The same, from a cache of recently rendered lines (keyed by text and
  // colour), so a warm frame rasterises nothing.
  TexturePtr RenderLineCached(std::string_view utf8, Rgba color = Rgba::White()) const;

  // Lines kept by RenderLineCached per font before the oldest are dropped.
  static constexpr size_t kLineCacheCapacity = 1024;

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> impl, int pixelSize);
  std::unique_ptr<Impl> impl_;
  int pixelSize_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
