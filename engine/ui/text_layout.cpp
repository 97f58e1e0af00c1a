/*
 * Breaks styled runs into positioned pieces. Tokenize() cuts the spans into words, spaces, line
 * breaks and icons, Builder::Run() collects them on the current line, and FinishLine() turns that
 * line into pieces. Place() comes last, because alignment needs the final line widths and the
 * total height; until then a piece's x counts from the start of its line and its y is not set. A
 * Builder serves one call: it holds references to its arguments and moves its result out.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace engine {

float FixedWidthMeasurer::Width(std::string_view utf8, const TextStyle& style) const {
  size_t count = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    NextCodePoint(utf8, pos);
    ++count;
  }
  // Code points count, not bytes, so five letters at size 20 measure 50 whatever their encoded
  // length.
  return float(count) * style.size * 0.5f;
}

namespace {

struct Fragment {
  std::string text;
  TextStyle style;
};

struct Token {
  enum class Kind { Word, Space, Newline, Sprite } kind;
  std::vector<Fragment> fragments;  // a word's parts, the space, the newline's style
  std::string sprite;
};

// A word continues across style changes: a regular "ab" directly followed by a bold "cd" is one
// token with two fragments, so the change of style is not a place to wrap. Icons, spaces and line
// breaks do end a word.
std::vector<Token> Tokenize(const std::vector<RichSpan>& spans) {
  std::vector<Token> tokens;
  Token word{Token::Kind::Word, {}, {}};
  auto endWord = [&] {
    if (!word.fragments.empty()) tokens.push_back(std::move(word));
    // Gives the moved-from word a known empty state before it is filled again.
    word = Token{Token::Kind::Word, {}, {}};
  };
  for (auto& span : spans) {
    if (span.IsSprite()) {
      endWord();
      tokens.push_back({Token::Kind::Sprite, {{{}, span.style}}, span.sprite});
      continue;
    }
    const std::string& t = span.text;
    for (size_t pos = 0; pos < t.size();) {
      size_t start = pos;
      char32_t c = NextCodePoint(t, pos);
      if (c == ' ' || c == '\t') {
        endWord();
        // A tab becomes a single ordinary space.
        tokens.push_back({Token::Kind::Space, {{" ", span.style}}, {}});
      } else if (c == '\n') {
        endWord();
        tokens.push_back({Token::Kind::Newline, {{{}, span.style}}, {}});
      } else if (c == '\r') {
        // Skipped without ending the word, so "\r\n" gives one line break.
        continue;
      } else {
        if (word.fragments.empty() || !(word.fragments.back().style == span.style)) {
          word.fragments.push_back({{}, span.style});
        }
        word.fragments.back().text.append(t, start, pos - start);
      }
    }
  }
  endWord();
  return tokens;
}

struct Item {
  std::string text;
  TextStyle style;
  std::string sprite;
  float width = 0;
  bool space = false;
};

class Builder {
 public:
  Builder(const TextLayoutSettings& s, const TextMeasurer& m, const SpriteAspect& aspect)
      : settings_(s), measurer_(m), aspect_(aspect) {}

  TextLayout Run(const std::vector<RichSpan>& spans) {
    if (!spans.empty()) lastStyle_ = spans.front().style;
    for (auto& token : Tokenize(spans)) {
      endsWithNewline_ = false;
      switch (token.kind) {
        case Token::Kind::Newline:
          // Set before FinishLine(), which takes the metrics of a blank line from lastStyle_.
          lastStyle_ = token.fragments[0].style;
          FinishLine();
          // Spaces after an explicit line break stay as indentation; only those that follow a wrap
          // are dropped.
          wrapped_ = false;
          endsWithNewline_ = true;
          continue;
        case Token::Kind::Space: {
          if (line_.empty() && wrapped_) break;  // a wrapped line starts with its word
          const Fragment& f = token.fragments[0];
          line_.push_back({f.text, f.style, {}, measurer_.Width(f.text, f.style), true});
          lineWidth_ += line_.back().width;
          break;
        }
        case Token::Kind::Sprite: {
          const TextStyle& style = token.fragments[0].style;
          float h = measurer_.Ascent(style) + measurer_.Descent(style);
          float a = aspect_ ? aspect_(token.sprite) : 1.0f;
          // Written as a negated test so that NaN is caught along with zero and negative ratios.
          if (!(a > 0)) a = 1;
          float w = h * a;
          WrapBefore(w);
          line_.push_back({{}, style, token.sprite, w, false});
          lineWidth_ += w;
          break;
        }
        case Token::Kind::Word:
          AddWord(token);
          break;
      }
    }
    // A text ending in a line break has an empty last line.
    if (!line_.empty() || layout_.lines.empty() || endsWithNewline_) FinishLine();
    Place();
    return std::move(layout_);
  }

 private:
  bool Wraps() const { return settings_.wrap && settings_.width > 0; }

  void WrapBefore(float width) {
    // The slack of 0.001 keeps a run that fits exactly from wrapping through float rounding.
    if (!Wraps() || lineWidth_ + width <= settings_.width + 1e-3f) return;
    // Breaking a line that holds only spaces would leave an empty line above the word.
    bool hasContent = std::any_of(line_.begin(), line_.end(), [](const Item& i) { return !i.space; });
    if (!hasContent) return;
    FinishLine();
    wrapped_ = true;
  }

  void AddWord(const Token& token) {
    float w = 0;
    for (auto& f : token.fragments) w += measurer_.Width(f.text, f.style);
    WrapBefore(w);
    if (!Wraps() || lineWidth_ + w <= settings_.width + 1e-3f) {
      for (auto& f : token.fragments) {
        float fw = measurer_.Width(f.text, f.style);
        line_.push_back({f.text, f.style, {}, fw, false});
        lineWidth_ += fw;
      }
      return;
    }
    // Wider than the whole box: break between code points.
    for (auto& f : token.fragments) {
      std::string part;
      for (size_t pos = 0; pos < f.text.size();) {
        size_t start = pos;
        NextCodePoint(f.text, pos);
        std::string next = part + f.text.substr(start, pos - start);
        float nw = measurer_.Width(next, f.style);
        // lineWidth_ covers what is already on the line, nw the pending part plus one code point.
        // In a box 35 wide with letters of 10, "abcdefg" gives the lines "abc" and "def" and
        // leaves "g" on an open line that later words can join. The last condition lets a code
        // point onto an empty line even when it is wider than the box; otherwise a very narrow box
        // would produce empty lines.
        if (lineWidth_ + nw > settings_.width + 1e-3f && !(part.empty() && line_.empty())) {
          if (!part.empty()) {
            line_.push_back({part, f.style, {}, measurer_.Width(part, f.style), false});
          }
          FinishLine();
          wrapped_ = true;
          part = f.text.substr(start, pos - start);
        } else {
          part = std::move(next);
        }
      }
      if (!part.empty()) {
        float pw = measurer_.Width(part, f.style);
        line_.push_back({part, f.style, {}, pw, false});
        lineWidth_ += pw;
      }
    }
  }

  void FinishLine() {
    TextLine line;
    float descent = 0;
    float height = 0;
    std::vector<Item> merged;
    for (auto& item : line_) {
      // Neighbouring text of one style becomes one piece, so "go", " " and "now" turn into "go
      // now", which is measured again below as a whole and drawn as one run.
      if (!merged.empty() && merged.back().sprite.empty() && item.sprite.empty() && merged.back().style == item.style) {
        merged.back().text += item.text;
        merged.back().space = false;
      } else {
        merged.push_back(item);
      }
    }
    // Trailing spaces of a wrapped line take no room.
    while (!merged.empty() && merged.back().sprite.empty()) {
      auto& last = merged.back();
      size_t keep = last.text.find_last_not_of(' ');
      // A piece of nothing but spaces is removed and the search goes on in the piece before it,
      // until it meets other text or an icon.
      if (keep == std::string::npos) {
        merged.pop_back();
        continue;
      }
      last.text.resize(keep + 1);
      break;
    }
    if (merged.empty()) {
      line.ascent = measurer_.Ascent(lastStyle_);
      descent = measurer_.Descent(lastStyle_);
      height = measurer_.LineHeight(lastStyle_);
    }
    float x = 0;
    const int index = int(layout_.lines.size());
    for (auto& item : merged) {
      TextPiece p;
      p.text = item.text;
      p.style = item.style;
      p.sprite = item.sprite;
      p.x = x;
      p.width = item.sprite.empty() ? measurer_.Width(item.text, item.style) : item.width;
      p.ascent = measurer_.Ascent(item.style);
      p.height = p.ascent + measurer_.Descent(item.style);
      p.line = index;
      x += p.width;
      // The tallest ascent on the line sets the baseline that Place() aligns the pieces to.
      line.ascent = std::max(line.ascent, p.ascent);
      descent = std::max(descent, measurer_.Descent(item.style));
      height = std::max(height, measurer_.LineHeight(item.style));
      lastStyle_ = item.style;
      layout_.pieces.push_back(std::move(p));
    }
    line.width = x;
    // At size 20 with the fixed-width measurer and a spacing of 1.5 this is max(24, 18 + 6) * 1.5
    // = 36.
    line.height = std::max(height, line.ascent + descent) * settings_.lineSpacing;
    layout_.lines.push_back(line);
    line_.clear();
    lineWidth_ = 0;
  }

  void Place() {
    float top = 0;
    for (auto& line : layout_.lines) {
      line.top = top;
      top += line.height;
      layout_.width = std::max(layout_.width, line.width);
    }
    layout_.height = top;
    // For a box 100 high, text 48 high and a middle alignment this is (100 - 48) * 0.5 = 26.
    // Taller text gives a negative offset and sticks out equally above and below.
    float blockOffset = (settings_.height - layout_.height) * VerticalFractionFromTop(settings_.alignment);
    if (settings_.height <= 0) blockOffset = 0;
    // Without a box width the lines are aligned against the widest one.
    float boxWidth = settings_.width > 0 ? settings_.width : layout_.width;
    for (auto& line : layout_.lines) line.top += blockOffset;
    for (auto& p : layout_.pieces) {
      const TextLine& line = layout_.lines[p.line];
      p.x += (boxWidth - line.width) * HorizontalFraction(settings_.alignment);
      // Puts the pieces of a line on one baseline: beside an ascent of 36, a piece with an ascent
      // of 18 starts 18 lower.
      p.y = line.top + (line.ascent - p.ascent);
    }
  }

  const TextLayoutSettings& settings_;
  const TextMeasurer& measurer_;
  const SpriteAspect& aspect_;
  TextLayout layout_;
  std::vector<Item> line_;
  float lineWidth_ = 0;
  bool wrapped_ = false;
  bool endsWithNewline_ = false;
  TextStyle lastStyle_;
};

}  // namespace

TextLayout LayoutText(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings,
                      const TextMeasurer& measurer, const SpriteAspect& aspect) {
  Builder builder(settings, measurer, aspect);
  return builder.Run(spans);
}

}  // namespace engine
