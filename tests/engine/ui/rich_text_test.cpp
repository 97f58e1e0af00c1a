/*
 * Checks the path from marked-up text to placed pieces. ParseRichText cuts a string into spans,
 * each carrying its text or sprite name and the full style in force there; LayoutText then wraps,
 * aligns and stacks those spans using a measurer. The parser tests start from a base size of 40,
 * and the layout tests use a fixed-width measurer so that positions can be worked out by hand.
 * Malformed markup is expected to survive as visible text rather than vanish or fail.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"

namespace engine {
namespace {

constexpr Rgba kWhite = Rgba::White();

TextStyle Base() {
  TextStyle s;
  s.size = 40;
  return s;
}

// Ends each span with a bar and puts sprite names in braces, so one string comparison checks the
// contents, the order and where the spans are cut.
std::string Texts(const std::vector<RichSpan>& spans) {
  std::string out;
  for (auto& s : spans) out += (s.IsSprite() ? "{" + s.sprite + "}" : s.text) + "|";
  return out;
}

// The three-digit form repeats each digit, so "#fcc" reads as ffcccc and cc gives 204 / 255 = 0.8.
// Without an alpha pair the colour is opaque.
TEST(HexColorTest, AcceptsSixOrEightDigits) {
  struct Case {
    const char* text;
    bool ok;
    Rgba color;
  } cases[] = {
      {"#ff0000", true, {1, 0, 0, 1}},
      {"#00FF0080", true, {0, 1, 0, 128 / 255.0f}},
      {"#0000ff00", true, {0, 0, 1, 0}},
      {"#fcc", true, {1, 0.8f, 0.8f, 1}},
      {"#fcg", false, {}},
      {"ff0000", false, {}},
      {"#ff00", false, {}},
      {"#ff00000", false, {}},
      {"#gg0000", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    Rgba out;
    ASSERT_EQ(ParseHexColor(c.text, out), c.ok) << c.text;
    // The colour is compared only on success; what a failed parse leaves in the output is not
    // pinned down here.
    if (c.ok) {
      EXPECT_EQ(out, c.color) << c.text;
    }
  }
}

TEST(RichTextTest, PlainTextIsOneSpanInTheBaseStyle) {
  auto spans = ParseRichText("Привет, мир!", Base());
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "Привет, мир!");
  EXPECT_EQ(spans[0].style, Base());
}

// Each style change starts a new span, hence seven for seven letters. Closing the inner colour has
// to restore red without touching bold, so the parser cannot simply fall back to the base style at
// a closing tag.
TEST(RichTextTest, TagsNestAndCloseTheInnermostOfTheirKind) {
  auto spans = ParseRichText("a<color=#ff0000>b<b>c<color=#00ff00>d</color>e</b>f</color>g", Base());
  ASSERT_EQ(Texts(spans), "a|b|c|d|e|f|g|");
  EXPECT_EQ(spans[0].style.color, kWhite);
  EXPECT_EQ(spans[1].style.color, (Rgba{1, 0, 0, 1}));
  EXPECT_FALSE(spans[1].style.bold);
  EXPECT_TRUE(spans[2].style.bold);
  EXPECT_EQ(spans[3].style.color, (Rgba{0, 1, 0, 1}));
  EXPECT_TRUE(spans[3].style.bold);
  EXPECT_EQ(spans[4].style.color, (Rgba{1, 0, 0, 1}));  // back to the outer colour
  EXPECT_TRUE(spans[4].style.bold);
  EXPECT_FALSE(spans[5].style.bold);
  EXPECT_EQ(spans[6].style, Base());
}

TEST(RichTextTest, BadOrUnknownTagsStayAsText) {
  struct Case {
    const char* input;
    const char* visible;
  } cases[] = {
      {"<i>x</i>", "<i>x</i>"},                         // not ours
      {"<color=red>x</color>", "<color=red>x</color>"},  // bad colour; its close closes nothing
      {"<color=#12345>x", "<color=#12345>x"},
      {"a</b>b", "a</b>b"},                             // closes nothing
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<size=abc>x</size>", "<size=abc>x</size>"},
      {"<size=0>x", "<size=0>x"},
      {"<sprite>", "<sprite>"},                          // no name
      {"a <b", "a <b"},                                  // never closed
      {"<<b>x", "<x"},
      {"", ""},
  };
  // Stripping follows the same tag rules as parsing. In "<<b>x" the first bracket opens no valid
  // tag and stays, while the <b> after it is still recognised and removed, leaving "<x".
  for (const auto& c : cases) EXPECT_EQ(StripRichText(c.input), c.visible) << c.input;
}

TEST(RichTextTest, OpenTagsEndWithTheText) {
  auto spans = ParseRichText("<b>bold to the end", Base());
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_TRUE(spans[0].style.bold);
}

// A signed number is added to the current size and a percentage multiplies it: from the base 40,
// "+8" gives 48, "-10" gives 30 and "150%" gives 60. An unsigned number replaces the size, with or
// without "px" or quotes.
TEST(RichTextTest, SizesAreAbsoluteRelativeOrPercent) {
  struct Case {
    const char* tag;
    float size;
  } cases[] = {{"<size=30>", 30}, {"<size=30px>", 30}, {"<size=150%>", 60}, {"<size=+8>", 48}, {"<size=-10>", 30},
               {"<size=\"24\">", 24}};
  for (const auto& c : cases) {
    auto spans = ParseRichText(std::string(c.tag) + "x", Base());
    ASSERT_EQ(spans.size(), 1u) << c.tag;
    EXPECT_FLOAT_EQ(spans[0].style.size, c.size) << c.tag;
  }
  // Relative sizes build on the enclosing one.
  auto nested = ParseRichText("<size=20><size=+5>x</size></size>", Base());
  EXPECT_FLOAT_EQ(nested[0].style.size, 25);
}

TEST(RichTextTest, SpritesAreIconsInTheCurrentStyle) {
  // Tag and attribute names match in any letter case, and quotes around the value are optional.
  // The spaces beside the icon stay with the neighbouring text spans.
  for (const char* input : {"Gold <sprite name=coin> 5", "Gold <sprite name=\"coin\"> 5", "Gold <SPRITE Name=coin> 5"}) {
    auto spans = ParseRichText(input, Base());
    EXPECT_EQ(Texts(spans), "Gold |{coin}| 5|") << input;
  }
  auto sized = ParseRichText("<size=60><sprite name=gem></size>", Base());
  ASSERT_EQ(sized.size(), 1u);
  EXPECT_FLOAT_EQ(sized[0].style.size, 60);
}

// With the fixed measurer every character is half the size wide: 20 units at size 40.
class TextLayoutTest : public ::testing::Test {
 protected:
  // A width of 0 means no limit, so lines break only at newlines.
  TextLayout Lay(const std::string& text, float width, TextAnchor align = TextAnchor::UpperLeft, float height = 0) {
    TextLayoutSettings s;
    s.width = width;
    s.height = height;
    s.alignment = align;
    return LayoutText(ParseRichText(text, Base()), s, measurer_);
  }
  // Joins the pieces of each line back together, dropping their styles. The result is sized from
  // the layout's lines, so a line without pieces still shows up as an empty string.
  static std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out(l.lines.size());
    for (auto& p : l.pieces) out[size_t(p.line)] += p.sprite.empty() ? p.text : "{" + p.sprite + "}";
    return out;
  }
  FixedWidthMeasurer measurer_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsWiderThanTheBox) {
  // Seven characters take 7 * 20 = 140, so "aaa bbb" fits a box of exactly 140 but not one of 130.
  // The space at a break belongs to neither line.
  EXPECT_EQ(Lines(Lay("aaa bbb ccc", 130)), (std::vector<std::string>{"aaa", "bbb", "ccc"}));
  EXPECT_EQ(Lines(Lay("aaa bbb ccc", 140)), (std::vector<std::string>{"aaa bbb", "ccc"}));
  EXPECT_EQ(Lines(Lay("abcdefgh", 100)), (std::vector<std::string>{"abcde", "fgh"}));
  // Code points, not bytes: each Cyrillic letter is one character.
  EXPECT_EQ(Lines(Lay("приветмир", 100)), (std::vector<std::string>{"приве", "тмир"}));
  // A trailing newline opens one more, empty line.
  EXPECT_EQ(Lines(Lay("one\ntwo\n", 0)), (std::vector<std::string>{"one", "two", ""}));
  EXPECT_EQ(Lines(Lay("no wrap at all here", 0)).size(), 1u);
}

TEST_F(TextLayoutTest, StylesInsideAWordKeepItWhole) {
  // "xx ab" would fill the 100 units exactly, so a layout that allowed a break at the style change
  // would leave "cd" alone on the second line.
  auto l = Lay("xx <b>ab</b>cd", 100);  // "abcd" is one word of 80
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"xx", "abcd"}));
  ASSERT_EQ(l.pieces.size(), 3u);
  EXPECT_TRUE(l.pieces[1].style.bold);
  // The third piece, "cd", starts after the two bold letters, at 2 * 20 = 40.
  EXPECT_FLOAT_EQ(l.pieces[2].x, 40);
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlock) {
  auto l = Lay("aa\naaaa", 200, TextAnchor::MiddleRight, 200);
  ASSERT_EQ(l.pieces.size(), 2u);
  // Right alignment works per line: 200 - 40 = 160 for "aa" and 200 - 80 = 120 for "aaaa".
  EXPECT_FLOAT_EQ(l.pieces[0].x, 160);
  EXPECT_FLOAT_EQ(l.pieces[1].x, 120);
  // Two lines of 48 in a box of 200: the block starts 52 down.
  EXPECT_FLOAT_EQ(l.height, 96);
  EXPECT_FLOAT_EQ(l.lines[0].top, 52);
  auto c = Lay("aa", 200, TextAnchor::LowerCenter, 100);
  EXPECT_FLOAT_EQ(c.pieces[0].x, 80);
  // At the bottom of a box of 100, one line of 48 starts at 100 - 48 = 52.
  EXPECT_FLOAT_EQ(c.lines[0].top, 52);
}

TEST_F(TextLayoutTest, IconsTakeRoomByTheirAspectAndShareTheBaseline) {
  TextLayoutSettings s;
  auto spans = ParseRichText("a<sprite name=wide>b<size=80>c</size>", Base());
  // The callback gives an icon's width over its height, here 2.
  auto l = LayoutText(spans, s, measurer_, [](const std::string&) { return 2.0f; });
  ASSERT_EQ(l.pieces.size(), 4u);
  // Icon height = ascent + descent = 0.9 * 40 + 0.3 * 40 = 48, width 96.
  EXPECT_FLOAT_EQ(l.pieces[1].width, 96);
  EXPECT_FLOAT_EQ(l.pieces[2].x, 20 + 96);
  // Baselines line up: the bigger run's ascent sets the line's.
  float baseline = l.pieces[3].y + l.pieces[3].ascent;
  EXPECT_FLOAT_EQ(l.pieces[0].y + l.pieces[0].ascent, baseline);
  EXPECT_FLOAT_EQ(l.pieces[3].y, 0);
}

}  // namespace
}  // namespace engine
