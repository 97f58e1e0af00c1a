/*
 * Rewrites the player's blues inside an SVG text as matching reds. TurnPlayerBluesRed finds each
 * '#' candidate, Parse reads its bytes, IsPlayerBlue filters by hue and saturation, and
 * EnemyCounterpart shifts the colour in hue, saturation and lightness before it goes back to bytes
 * and text. The two reference colours come from UnitSpriteProvider and are converted once, on
 * first use.
 */
#include "src/art/side_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "src/art/unit_sprite_provider.h"

namespace drumfield {
namespace {

constexpr float kSideHueDegrees = 360.0f;
constexpr float kSideHueSextant = 60.0f;
constexpr float kSideChannelMax = 255.0f;
constexpr size_t kColourHexDigits = 6;

struct SideHsl {
    float h = 0, s = 0, l = 0;  // degrees, 0..1, 0..1
};

int ColourHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsColourNameChar(char c) { return ColourHexDigit(c) >= 0 || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '_'; }

// `max` must be a copy of one of the three channels, because exact float comparison picks the
// branch. Greys have no hue and get 0, which also avoids dividing by a zero chroma.
float SideHueOf(float r, float g, float b, float max, float chroma) {
    if (chroma <= 0) return 0;
    float h;
    if (max == r)
        h = std::fmod((g - b) / chroma, 6.0f);
    else if (max == g)
        h = (b - r) / chroma + 2;
    else
        h = (r - g) / chroma + 4;
    // Reds that lean towards blue are negative here: r=1, g=0, b=0.5 gives -0.5, then -30 degrees,
    // wrapped to 330.
    h *= kSideHueSextant;
    return h < 0 ? h + kSideHueDegrees : h;
}

SideHsl SideToHsl(DrawingColour c) {
    const float r = c.r / kSideChannelMax, g = c.g / kSideChannelMax, b = c.b / kSideChannelMax;
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float chroma = max - min;
    SideHsl out;
    out.l = (max + min) / 2;
    // Black and white leave a spread of 0, so their saturation is set to 0 instead of dividing by
    // it.
    const float spread = 1 - std::abs(2 * out.l - 1);
    out.s = spread > 0 ? chroma / spread : 0;
    out.h = SideHueOf(r, g, b, max, chroma);
    return out;
}

uint8_t SideChannelByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * kSideChannelMax)); }

DrawingColour SideFromHsl(SideHsl c) {
    const float chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
    // The double fmod brings negative hues into range as well: -10 becomes 350, which is 5.83
    // sextants and lands in the default case.
    const float h = std::fmod(std::fmod(c.h, kSideHueDegrees) + kSideHueDegrees, kSideHueDegrees) / kSideHueSextant;
    const float x = chroma * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    const float m = c.l - chroma / 2;
    return {SideChannelByte(r + m), SideChannelByte(g + m), SideChannelByte(b + m)};
}

// Moves `value` so that `from` lands on `to`, keeping 0 and 1 where they are.
float RemapAround(float value, float from, float to) {
    // With from 0.5 and to 0.6, 0.25 scales to 0.3 and 0.75 to 0.8. The guards cover a `from` of 0
    // or 1, where the division would fail.
    if (value <= from) return from > 0 ? value * to / from : value;
    return from < 1 ? to + (value - from) * (1 - to) / (1 - from) : value;
}

const SideHsl& PlayerSideHsl() {
    // The parse result is dereferenced unchecked, so the constant must stay a six-digit hex
    // colour.
    static const SideHsl hsl = SideToHsl(*DrawingColour::Parse(UnitSpriteProvider::kPlayerColour));
    return hsl;
}

const SideHsl& EnemySideHsl() {
    static const SideHsl hsl = SideToHsl(*DrawingColour::Parse(UnitSpriteProvider::kEnemyColour));
    return hsl;
}

}  // namespace

std::optional<DrawingColour> DrawingColour::Parse(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != kColourHexDigits) return std::nullopt;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const int high = ColourHexDigit(hex[2 * i]), low = ColourHexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = high * 16 + low;
    }
    return DrawingColour{uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2])};
}

std::string DrawingColour::ToHex() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

bool SideColours::IsPlayerBlue(DrawingColour c) {
    const float r = c.r / kSideChannelMax, g = c.g / kSideChannelMax, b = c.b / kSideChannelMax;
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    // Black is rejected before the division. This saturation is relative to the brightest channel,
    // unlike the one in SideHsl: #3a7bd5 gives 155/213, about 0.73, with a hue near 215, so it
    // passes.
    if (max <= 0 || (max - min) / max < kMinSaturation) return false;
    const float hue = SideHueOf(r, g, b, max, max - min);
    return hue >= kBlueHueFrom && hue <= kBlueHueTo;
}

DrawingColour SideColours::EnemyCounterpart(DrawingColour colour) {
    const SideHsl& player = PlayerSideHsl();
    const SideHsl& enemy = EnemySideHsl();
    const SideHsl blue = SideToHsl(colour);
    SideHsl red;
    // May fall below 0 or pass 360; SideFromHsl wraps it.
    red.h = enemy.h + (blue.h - player.h) * kHueSpread;
    red.s = RemapAround(blue.s, player.s, enemy.s);
    red.l = RemapAround(blue.l, player.l, enemy.l);
    return SideFromHsl(red);
}

void SideColours::TurnPlayerBluesRed(std::string& svg) {
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const size_t end = at + 1 + kColourHexDigits;
        // A colour that ends exactly at the end of the text is still accepted, while a seventh hex
        // digit, as in #rrggbbaa, rules the match out.
        if (end > svg.size() || (end < svg.size() && IsColourNameChar(svg[end]))) continue;  // an id, not a colour
        const auto colour = DrawingColour::Parse(std::string_view(svg).substr(at + 1, kColourHexDigits));
        if (!colour || !IsPlayerBlue(*colour)) continue;
        const std::string red = EnemyCounterpart(*colour).ToHex();
        // ToHex gives seven characters, the length of the match, so nothing after it moves and the
        // search can go on from at + 1.
        svg.replace(at, red.size(), red);
    }
}

}  // namespace drumfield
