#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drumfield {

// A drawing colour as its three bytes ("#3a7bd5").
struct DrawingColour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const DrawingColour&) const = default;

    // Six hex digits, with or without the leading '#'.
    static std::optional<DrawingColour> Parse(std::string_view hex);
    std::string ToHex() const;  // "#rrggbb", lower case
};

// The unit drawings are painted for the player's side: every blue of the
// player's family (the player's own blue and the lit and shaded tones made
// from it, the other cloth and paint blues beside it) is what the enemy's
// side wears in red. Steel, ice, pale ghosts and purple magic are not the
// player's blue and stay as drawn.
class SideColours {
public:
    // The player's hue and the band around it that still reads as the
    // player's blue, in degrees.
    static constexpr float kBlueHueFrom = 205.0f;
    static constexpr float kBlueHueTo = 235.0f;
    // Below this saturation (of the brightest channel) a blue is steel or a
    // pale glow, not a side's colour.
    static constexpr float kMinSaturation = 0.3f;
    // How much of a blue's hue distance from the player's blue carries over
    // to its red: half keeps every counterpart a red, none orange or pink.
    static constexpr float kHueSpread = 0.5f;

    static bool IsPlayerBlue(DrawingColour colour);
    // The enemy's red with the blue's lightness and saturation; the player's
    // own blue becomes exactly the enemy's red.
    static DrawingColour EnemyCounterpart(DrawingColour colour);
    // Every "#rrggbb" of the player's family in `svg` turned into its red.
    static void TurnPlayerBluesRed(std::string& svg);
};

}  // namespace drumfield
