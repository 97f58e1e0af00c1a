#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The look of a run of text.
struct TextStyle {
  Rgba color = Rgba::White();
  bool bold = false;
  float size = 36;  // canvas units
  bool operator==(const TextStyle&) const = default;
};

// A run of one style, or an inline icon (`sprite` set, `text` empty).
struct RichSpan {
  std::string text;
  TextStyle style;
  std::string sprite;
  bool IsSprite() const { return !sprite.empty(); }
  bool operator==(const RichSpan&) const = default;
};

// Splits marked-up text into runs:
//   <color=#rrggbb> or <color=#rrggbbaa> ... </color>   colour
//   <b> ... </b>                                        bold
//   <size=N>, <size=N%>, <size=+N>, <size=-N> ... </size>  size (absolute,
//                                                       percent of the base, relative)
//   <sprite name=NAME> (or name="NAME")                 an inline icon
// Tags nest; a closing tag ends the innermost open tag of its kind. A tag
// that is not one of these, has a bad value, or closes nothing is kept as
// plain text; tags still open at the end simply end there.
std::vector<RichSpan> ParseRichText(std::string_view text, const TextStyle& base);
// The whole text as one run, no markup read.
std::vector<RichSpan> PlainText(std::string_view text, const TextStyle& base);
// The text without its markup (what the player reads); icons drop out.
std::string StripRichText(std::string_view text);

// "#rgb", "#rrggbb" or "#rrggbbaa" (either case); false for anything else.
bool ParseHexColor(std::string_view text, Rgba& out);

}  // namespace engine
