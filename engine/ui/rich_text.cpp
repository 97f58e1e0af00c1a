/*
 * Reads markup in one left-to-right pass and cuts the text into runs of equal style. Characters
 * collect in a pending buffer; a tag that is accepted flushes the buffer under the old style, then
 * changes the style state. Colours and sizes are stacks and bold is a counter, so each kind nests
 * independently of the others. A refused tag changes nothing and its characters go into the
 * pending text.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because std::tolower is undefined for negative char values, which bytes of
  // UTF-8 text can be.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  return s;
}

bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  std::string copy(s);
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  // The whole string must be consumed, so "12abc" fails; the finite check turns away "inf" and
  // "nan", which strtof accepts.
  return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// Largest sizes a tag may ask for; more would only make huge textures.
constexpr float kMaxTextSize = 512;

bool ParseSize(std::string_view value, float current, float base, float& out) {
  value = Unquote(value);
  // The length test keeps a bare "px" from being stripped to nothing; it then fails as a number.
  if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") value.remove_suffix(2);
  if (value.empty()) return false;
  float v;
  // Percentages refer to the base size, not the enclosing tag: with base 36, "150%" gives 54 at
  // any nesting depth. A leading sign is relative to the current size instead, so "+4" inside size
  // 40 gives 44.
  if (value.back() == '%') {
    if (!ParseFloat(value.substr(0, value.size() - 1), v)) return false;
    out = base * v / 100;
  } else if (value.front() == '+' || value.front() == '-') {
    if (!ParseFloat(value.substr(1), v)) return false;
    out = value.front() == '+' ? current + v : current - v;
  } else {
    if (!ParseFloat(value, v)) return false;
    out = v;
  }
  // The limit applies to the computed size, so a relative tag that would reach zero or less is
  // refused too. `out` may already be written when this returns false.
  return out > 0 && out <= kMaxTextSize;
}

// The value of `name=...` among a tag's attributes.
bool FindAttribute(std::string_view attributes, std::string_view name, std::string& out) {
  // The search runs on a lowercase copy, while values are cut from the original so their case
  // survives. Both have the same length, so indices carry over; `name` itself must be passed in
  // lowercase.
  std::string lower = Lower(attributes);
  size_t at = 0;
  while ((at = lower.find(name, at)) != std::string::npos) {
    // Requiring a word start keeps "filename=x" from matching "name".
    bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(lower[at - 1]));
    size_t eq = at + name.size();
    while (eq < lower.size() && lower[eq] == ' ') ++eq;
    if (startsWord && eq < lower.size() && lower[eq] == '=') {
      size_t v = eq + 1;
      while (v < attributes.size() && attributes[v] == ' ') ++v;
      size_t end;
      if (v < attributes.size() && (attributes[v] == '"' || attributes[v] == '\'')) {
        end = attributes.find(attributes[v], v + 1);
        if (end == std::string::npos) return false;
        out = std::string(attributes.substr(v + 1, end - v - 1));
      } else {
        end = v;
        while (end < attributes.size() && !std::isspace(static_cast<unsigned char>(attributes[end]))) ++end;
        out = std::string(attributes.substr(v, end - v));
      }
      // An empty value counts as missing, because a span with an empty sprite name would not be
      // seen as an icon.
      return !out.empty();
    }
    at += name.size();
  }
  return false;
}

// Holds the state of a single pass. Run moves the spans out at its end, so each text needs a new
// Parser.
class Parser {
 public:
  Parser(const TextStyle& base) : base_(base) {}

  std::vector<RichSpan> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // A '<' that meets another '<' before any '>' is literal. In "a < b <b>c</b>" the first
        // one stays as text and the second still opens bold.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
            ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // After a refused tag only the '<' is taken here; the scan resumes at the next character, so
      // the rest of the tag follows as ordinary text.
      pending_ += text[i];
      ++i;
    }
    Flush();
    return std::move(spans_);
  }

 private:
  TextStyle Current() const {
    TextStyle s = base_;
    if (!colors_.empty()) s.color = colors_.back();
    if (bold_ > 0) s.bold = true;
    if (!sizes_.empty()) s.size = sizes_.back();
    return s;
  }

  // Gives the pending text the style in force now, so it must run before any change to the colour,
  // size or bold state. Merging with an equal neighbour means "a<b></b>b" comes out as one run
  // "ab".
  void Flush() {
    if (pending_.empty()) return;
    TextStyle style = Current();
    if (!spans_.empty() && !spans_.back().IsSprite() && spans_.back().style == style) {
      spans_.back().text += pending_;
    } else {
      spans_.push_back({pending_, style, {}});
    }
    pending_.clear();
  }

  // Applies one tag (the text between < and >); false when it is not markup.
  bool ApplyTag(std::string_view body) {
    if (body.empty()) return false;
    if (body.front() == '/') {
      std::string name = Lower(Trim(body.substr(1)));
      // Only the stack of the same kind is checked, so "</color>" may close a colour even when a
      // bold tag was opened after it. With nothing open, control falls through to false and the
      // tag stays visible.
      if (name == "color" && !colors_.empty()) {
        Flush();
        colors_.pop_back();
        return true;
      }
      if (name == "b" && bold_ > 0) {
        Flush();
        --bold_;
        return true;
      }
      if (name == "size" && !sizes_.empty()) {
        Flush();
        sizes_.pop_back();
        return true;
      }
      return false;
    }
    size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] != '=' && !std::isspace(static_cast<unsigned char>(body[nameEnd])))
      ++nameEnd;
    std::string name = Lower(body.substr(0, nameEnd));
    std::string_view rest = body.substr(nameEnd);
    // The '=' must directly follow the name: "<size =20>" gets no value and stays as text.
    std::string_view value = !rest.empty() && rest.front() == '=' ? rest.substr(1) : std::string_view();
    if (name == "b" && Trim(rest).empty()) {
      Flush();
      ++bold_;
      return true;
    }
    if (name == "color" && !value.empty()) {
      Rgba c;
      // Checked before Flush so that a refused tag leaves the run and the stacks untouched.
      if (!ParseHexColor(Unquote(value), c)) return false;
      Flush();
      colors_.push_back(c);
      return true;
    }
    if (name == "size" && !value.empty()) {
      float size;
      // Passing the current size lets relative tags add up: two nested "<size=+4>" on base 36 give
      // 44.
      if (!ParseSize(value, Current().size, base_.size, size)) return false;
      Flush();
      sizes_.push_back(size);
      return true;
    }
    if (name == "sprite") {
      std::string sprite;
      if (!FindAttribute(rest, "name", sprite)) return false;
      Flush();
      // The icon takes the style around it and has no closing tag.
      spans_.push_back({{}, Current(), sprite});
      return true;
    }
    return false;
  }

  TextStyle base_;
  std::vector<Rgba> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  std::string pending_;
  std::vector<RichSpan> spans_;
};

}  // namespace

bool ParseHexColor(std::string_view text, Rgba& out) {
  if (text.empty() || text[0] != '#') return false;
  // The short form "#rgb" doubles each digit, as in CSS.
  if (text.size() == 4) {
    float channels[3];
    for (size_t k = 0; k < 3; ++k) {
      int digit = HexDigit(text[1 + k]);
      if (digit < 0) return false;
      // Multiplying by 17 repeats the digit: 8 becomes 0x88, or 136, and f becomes 255, which maps
      // to 1.
      channels[k] = float(digit * 17) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], 1};
    return true;
  }
  if (text.size() != 7 && text.size() != 9) return false;
  // Alpha starts at 1 and is overwritten only by the nine-character form, where the loop runs a
  // fourth time.
  float channels[4] = {1, 1, 1, 1};
  for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
    int hi = HexDigit(text[1 + k * 2]), lo = HexDigit(text[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[k] = float(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::vector<RichSpan> ParseRichText(std::string_view text, const TextStyle& base) { return Parser(base).Run(text); }

std::vector<RichSpan> PlainText(std::string_view text, const TextStyle& base) {
  if (text.empty()) return {};
  return {RichSpan{std::string(text), base, {}}};
}

std::string StripRichText(std::string_view text) {
  std::string out;
  // Icon spans have empty text and so add nothing, while refused tags remain in the result.
  for (auto& span : ParseRichText(text, TextStyle{})) out += span.text;
  return out;
}

}  // namespace engine
