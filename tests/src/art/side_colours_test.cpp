/*
 * Checks the recolouring that tells the two sides apart, where the player's blues become the
 * enemy's reds. It goes from single colours, through the rewriting of SVG text, to the finished
 * frames of every unit. The frame test reads colours out of the SVG in order and compares the
 * player's and the enemy's lists position by position, so it relies on both frames having the same
 * structure.
 */
#include "src/art/side_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "src/art/unit_sprite_provider.h"

namespace drumfield {
namespace {

// Hue in degrees, saturation of the brightest channel and lightness, worked
// out here on their own so the checks below do not lean on the code they test.
struct SideColourLook {
    // Saturation and lightness run from 0 to 1. A grey keeps hue 0, which lies in the red band, so
    // hue means nothing without a look at saturation.
    float hue = 0, saturation = 0, lightness = 0;
};

// For #3a7bd5 the channels are 58, 123 and 213, so chroma is 155/255. Blue is the largest, which
// gives hue 60 * ((58 - 123) / 155 + 4), about 215, with saturation 155/213, about 0.73, and
// lightness about 0.53.
SideColourLook LookOf(DrawingColour c) {
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    const float max = std::max({r, g, b}), min = std::min({r, g, b}), chroma = max - min;
    SideColourLook look;
    look.lightness = (max + min) / 2;
    look.saturation = max > 0 ? chroma / max : 0;
    if (chroma > 0) {
        // Adding 6 before the remainder keeps the hue positive when blue exceeds green: a quotient
        // of -0.1 becomes 5.9, or 354 degrees, instead of -6.
        if (max == r) look.hue = 60 * std::fmod((g - b) / chroma + 6, 6.0f);
        else if (max == g) look.hue = 60 * ((b - r) / chroma + 2);
        else look.hue = 60 * ((r - g) / chroma + 4);
    }
    return look;
}

// The blues a player reads as their own side: around the player's 215°.
bool SaturatedBlue(DrawingColour c) {
    // The hue band alone would not do: blade steel #dfe6ef has a hue of about 214, but its
    // saturation of about 0.07 keeps it out.
    const SideColourLook look = LookOf(c);
    return look.saturation >= 0.3f && look.hue >= 205 && look.hue <= 235;
}

bool SaturatedRed(DrawingColour c) {
    const SideColourLook look = LookOf(c);
    // Red straddles the point where hue wraps from 360 to 0, so the band is two ranges joined by
    // "or", not one.
    return look.saturation >= 0.3f && (look.hue >= 340 || look.hue <= 20);
}

// The result is dereferenced unchecked, so pass only text that is known to parse.
DrawingColour ParsedColour(const char* hex) { return *DrawingColour::Parse(hex); }

// Every "#rrggbb" colour of an SVG text, in order.
std::vector<DrawingColour> ColoursOf(const std::string& svg) {
    std::vector<DrawingColour> out;
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        // A colour takes seven characters with its '#'. If fewer are left here, no later '#' has
        // room either, so the search ends.
        if (at + 7 > svg.size()) break;
        // A further letter, digit or underscore means a longer name, such as "#3a7bd5x", and not a
        // colour.
        if (at + 7 < svg.size() && (std::isalnum(static_cast<unsigned char>(svg[at + 7])) || svg[at + 7] == '_'))
            continue;
        if (auto c = DrawingColour::Parse(std::string_view(svg).substr(at + 1, 6))) out.push_back(*c);
    }
    return out;
}

TEST(SideColoursTest, OnlyThePlayersBluesTurnRed) {
    struct Case {
        const char* what;
        const char* colour;
        bool playersBlue;
    };
    // The refused rows fail in different ways. Steel and the pale ghost have a blue hue but too
    // little saturation, while ice magic (hue about 193) and arcane purple (about 251) are vivid
    // but fall on either side of the blues.
    const Case cases[] = {
        {"the player's blue", "#3a7bd5", true},
        {"its lit tone", "#71a0e1", true},
        {"its shaded tone", "#3468b6", true},
        {"the leader's cape", "#3a6fd8", true},
        {"the leader's dark trousers", "#2f4683", true},
        {"a bard's feather", "#2f6fb0", true},
        {"a ghost's glowing eyes", "#8fb0ff", true},
        {"blade steel", "#dfe6ef", false},
        {"armour steel", "#c9d3e0", false},
        {"a pale ghost", "#dfeaff", false},
        {"ice magic", "#7fe3ff", false},
        {"a fairy's sky dress", "#7fd8ff", false},
        {"arcane purple", "#6a52d0", false},
        {"skin", "#f2c29b", false},
        {"wood", "#8a5a2b", false},
        {"grass", "#7cc35a", false},
        {"the outline", "#2b2135", false},
        {"the enemy's red", "#d8453a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SideColours::IsPlayerBlue(ParsedColour(c.colour)), c.playersBlue);
        if (!c.playersBlue) continue;
        const DrawingColour red = SideColours::EnemyCounterpart(ParsedColour(c.colour));
        EXPECT_TRUE(SaturatedRed(red)) << red.ToHex();
        // The tolerance is on the 0 to 1 scale, so 0.02 is about five steps of a 255-step channel.
        EXPECT_NEAR(LookOf(red).lightness, LookOf(ParsedColour(c.colour)).lightness, 0.02f) << red.ToHex();
    }
    EXPECT_EQ(SideColours::EnemyCounterpart(ParsedColour(UnitSpriteProvider::kPlayerColour)).ToHex(),
              UnitSpriteProvider::kEnemyColour);
}

TEST(SideColoursTest, ColoursInsideNamesAreLeftAlone) {
    // The same six digits appear as a real colour in capitals, inside a gradient's id and its url
    // reference, and at the start of a longer name. Only the first may change; an id altered apart
    // from its reference would leave the fill pointing at nothing.
    std::string svg = "<linearGradient id=\"Paladin_3a7bd5_28_18\"><stop stop-color=\"#3A7BD5\"/></linearGradient>"
                      "<path fill=\"url(#Paladin_3a7bd5_28_18)\" stroke=\"#2b2135\"/><g id=\"#3a7bd5x\"/>";
    SideColours::TurnPlayerBluesRed(svg);
    EXPECT_EQ(svg, "<linearGradient id=\"Paladin_3a7bd5_28_18\"><stop stop-color=\"#d8453a\"/></linearGradient>"
                   "<path fill=\"url(#Paladin_3a7bd5_28_18)\" stroke=\"#2b2135\"/><g id=\"#3a7bd5x\"/>");
    EXPECT_FALSE(DrawingColour::Parse("#12345"));
    EXPECT_FALSE(DrawingColour::Parse("#12345g"));
    // The '#' is optional and case is ignored on reading, while ToHex writes the '#' and small
    // letters.
    EXPECT_EQ(DrawingColour::Parse("A0b1C2")->ToHex(), "#a0b1c2");
}

std::string ReadDrawingText(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty text and no error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every unit drawing, every facing: the enemy's frame wears no blue of the
// player's, each of those blues became a red of the same lightness and every
// other colour (skin, wood, steel, magic) is as drawn; the player's frame
// shows only the drawing's own colours and the player's blue.
TEST(SideColoursTest, EnemyUnitsWearNoneOfThePlayersBlues) {
    UnitSpriteProvider provider{DRUMFIELD_ASSETS_DIR};
    const std::vector<std::string> units = provider.Units();
    // Guards against a wrong folder, where an empty list of units would let the loops pass
    // unchecked.
    ASSERT_GE(units.size(), 30u);
    const DrawingColour playerBlue = ParsedColour(UnitSpriteProvider::kPlayerColour);
    int bluesTurned = 0;
    for (const std::string& unit : units) {
        for (int facing = 0; facing < UnitSpriteProvider::kFacings; ++facing) {
            SCOPED_TRACE(unit + " facing " + std::to_string(facing));
            // The two names differ in team alone, so any difference between the frames comes from
            // the side.
            const UnitFrameName player{unit, "Idle", facing, 0, UnitFrameName::kPlayerTeam};
            const UnitFrameName enemy{unit, "Idle", facing, 0, UnitFrameName::kEnemyTeam};
            const auto playerSvg = provider.FrameSvg(player), enemySvg = provider.FrameSvg(enemy);
            ASSERT_TRUE(playerSvg && enemySvg);
            const auto drawn = ColoursOf(ReadDrawingText(std::filesystem::path(DRUMFIELD_ASSETS_DIR) / "Units" / unit /
                                                 (std::to_string(facing) + ".svg")));
            const auto playerColours = ColoursOf(*playerSvg), enemyColours = ColoursOf(*enemySvg);
            for (const DrawingColour& c : playerColours) {
                const bool asDrawn = std::find(drawn.begin(), drawn.end(), c) != drawn.end();
                EXPECT_TRUE(asDrawn || c == playerBlue) << "the player's frame shows " << c.ToHex();
            }
            // Must stop the test on a mismatch, as the loop below uses one index for both lists.
            ASSERT_EQ(playerColours.size(), enemyColours.size());
            for (size_t i = 0; i < playerColours.size(); ++i) {
                const DrawingColour mine = playerColours[i], theirs = enemyColours[i];
                EXPECT_FALSE(SaturatedBlue(theirs)) << "the enemy's frame shows " << theirs.ToHex();
                if (SaturatedBlue(mine)) {
                    ++bluesTurned;
                    EXPECT_TRUE(SaturatedRed(theirs)) << mine.ToHex() << " became " << theirs.ToHex();
                    EXPECT_NEAR(LookOf(theirs).lightness, LookOf(mine).lightness, 0.02f) << mine.ToHex();
                } else {
                    EXPECT_EQ(theirs, mine) << mine.ToHex() << " became " << theirs.ToHex();
                }
            }
        }
    }
    // Counted over all units and facings, since a single drawing may have no blue; a total of zero
    // would mean the red checks never ran.
    EXPECT_GT(bluesTurned, 0);
}

}  // namespace
}  // namespace drumfield
