/*
 * Implements time stamps, colour markup and colour arithmetic as free functions that keep no state
 * of their own. Colours are parsed into a packed integer first and then split into float channels
 * from 0 to 1. Bad colour text and empty colour lists give opaque black rather than an error, so
 * callers that must tell a failure from real black have to check beforehand.
 */
#include "src/framework/behaviours/common_utils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "src/framework/core/text_compare.h"

namespace drumfield::Utils {

namespace {

constexpr double kMillisecondsPerSecond = 1000;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains the searched string
  // is not replaced again. The searched string must not be empty, or the loop would find a match
  // at every position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// The colour names the text markup understands.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff},     {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},   {"yellow", 0xffff00},    {"cyan", 0x00ffff},   {"aqua", 0x00ffff},
    {"magenta", 0xff00ff}, {"fuchsia", 0xff00ff},  {"lime", 0x00ff00},   {"grey", 0x808080},
    {"gray", 0x808080},   {"silver", 0xc0c0c0},    {"orange", 0xffa500}, {"brown", 0xa52a2a},
    {"maroon", 0x800000}, {"olive", 0x808000},     {"navy", 0x000080},   {"teal", 0x008080},
    {"purple", 0x800080}, {"darkblue", 0x0000a0},  {"lightblue", 0xadd8e6},
};

// Takes the eight bits at the shift and scales them so that 255 becomes exactly 1; 0x80 becomes
// 128/255, about 0.502.
float Channel(uint32_t bits, int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255.0f; }

}  // namespace

int64_t GetCurrentTimestamp() { return engine::Clock::UnixSeconds(); }

double GetCurrentTimestampFull() {
  // Flooring drops the part below a millisecond: 12.3456 becomes 12345 milliseconds, then 12.345.
  return std::floor(engine::Clock::UnixSecondsPrecise() * kMillisecondsPerSecond) / kMillisecondsPerSecond;
}

std::string HighlightText(std::string_view text, std::string_view color) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string HighlightBoldText(std::string_view text, std::string_view color) {
  std::string result(text);
  // The two tags are replaced independently and without checking that they pair up; the match is
  // exact, so upper-case tags stay as they are.
  ReplaceAll(result, "<b>", "<color=" + std::string(color) + ">");
  ReplaceAll(result, "</b>", "</color>");
  return result;
}

engine::Rgba ParseColor(std::string_view text) {
  const engine::Rgba kFallback = engine::Rgba::Black();
  if (!text.empty() && text[0] == '#') {
    const std::string_view digits = text.substr(1);
    // Short forms such as #f00 are refused and give black. Eight digits fill the 32 bits exactly,
    // so nothing is shifted out below.
    if (digits.size() != 6 && digits.size() != 8) return kFallback;
    uint32_t bits = 0;
    for (char c : digits) {
      const int digit = HexDigit(c);
      if (digit < 0) return kFallback;
      bits = bits << 4 | static_cast<uint32_t>(digit);
    }
    // Six digits carry no alpha, so an opaque one is appended to give both lengths the same
    // layout: #ff8000 becomes 0xff8000ff.
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    return {Channel(bits, 24), Channel(bits, 16), Channel(bits, 8), Channel(bits, 0)};
  }
  for (const auto& named : kNamedColors) {
    if (SameIgnoringCase(named.name, text)) {
      return {Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1};
    }
  }
  return kFallback;
}

engine::Rgba LerpColor(const std::vector<engine::Rgba>& colors, float progress) {
  if (colors.empty()) return engine::Rgba::Black();
  if (!(progress > 0)) progress = 0;  // NaN too
  progress = std::min(progress, 1.0f);
  // Position along the list, counted in gaps between colours. With three colours and progress 0.75
  // it is 1.5, so the result lies halfway between colours 1 and 2. At progress 1 it is 2, where
  // both indices meet and t is 0.
  const float p = static_cast<float>(colors.size() - 1) * progress;
  const size_t low = std::min(static_cast<size_t>(std::floor(p)), colors.size() - 1);
  const size_t high = std::min(static_cast<size_t>(std::ceil(p)), colors.size() - 1);
  const float t = p - std::floor(p);
  const engine::Rgba& a = colors[low];
  const engine::Rgba& b = colors[high];
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace drumfield::Utils
