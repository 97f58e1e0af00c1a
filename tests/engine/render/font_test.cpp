/*
 * Checks UTF-8 decoding and encoding, then font loading, measuring and line rendering. Malformed
 * bytes must turn into U+FFFD without harming the text after them. The rendering test needs an
 * installed default font and is skipped without one.
 */
#include "engine/render/font.h"

#include <gtest/gtest.h>

#include "engine/render/utf8.h"

namespace engine {
namespace {

TEST(Utf8Test, DecodesAndSurvivesMalformedInput) {
  EXPECT_EQ(DecodeUtf8("Aб€😀"), (std::vector<char32_t>{U'A', U'б', U'€', U'😀'}));
  // Cut-short sequence, lone continuation byte, overlong slash, surrogate.
  EXPECT_EQ(DecodeUtf8("\xD0"), (std::vector<char32_t>{0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\x80x"), (std::vector<char32_t>{0xFFFD, U'x'}));
  // A malformed sequence yields one replacement character as a whole, not one for each byte; the
  // three-byte surrogate below follows the same rule.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<char32_t>{0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD}));
  std::string out;
  for (char32_t c : {U'Я', U'z', U'😀'}) AppendUtf8(out, c);
  EXPECT_EQ(out, "Яz😀");
}

TEST(FontTest, RendersLatinAndCyrillicAndCachesLines) {
  FontPtr font = Font::Default(24);
  if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_EQ(Font::Default(24), font);  // shared per size
  EXPECT_TRUE(font->HasGlyph(U'Ж'));
  EXPECT_TRUE(font->HasGlyph(U'W'));
  int latin = font->MeasureWidth("Hello");
  EXPECT_GT(latin, 0);
  EXPECT_GT(font->MeasureWidth("Hello, world"), latin);
  TexturePtr line = font->RenderLine("Привет");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->height(), font->height());
  EXPECT_NEAR(line->width(), font->MeasureWidth("Привет"), 2);
  // White coverage: some opaque white pixels, the rest transparent.
  int covered = 0;
  for (int y = 0; y < line->height(); ++y) {
    for (int x = 0; x < line->width(); ++x) {
      Texture::Pixel p = line->GetPixel(x, y);
      // Coverage is held in alpha while the colour stays white, so a nearly opaque pixel must
      // still have full red.
      if (p.a > 200) {
        ++covered;
        EXPECT_EQ(p.r, 255);
      }
    }
  }
  EXPECT_GT(covered, 20);
  EXPECT_EQ(font->RenderLine(""), nullptr);
  EXPECT_EQ(font->RenderLineCached("Ok"), font->RenderLineCached("Ok"));
  // Colour is part of the cache key, so the same text in red is a separate texture.
  EXPECT_NE(font->RenderLineCached("Ok"), font->RenderLineCached("Ok", {1, 0, 0, 1}));
  EXPECT_NE(Font::Default(24, Font::Style::Bold), font);
}

TEST(FontTest, MissingFontFileIsAbsent) {
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf", 12), nullptr);
  // Asked a second time, so that a failed load is also seen to give null when repeated.
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf", 12), nullptr);
}

}  // namespace
}  // namespace engine
