/*
 * Exercises the stages behind an animated unit sprite: reading a frame name, splitting an SVG
 * drawing into parts, posing those parts, and serving a finished frame as SVG text. The name,
 * drawing and motion tests work on literals written here, while the fixture's tests read the
 * drawings under DRUMFIELD_ASSETS_DIR. Rasterise renders a frame through SDL_image into a surface
 * in memory and measures its pixels, so the size checks judge the picture rather than the text.
 * The remaining provider tests compare the SVG strings directly.
 */
#include "src/art/unit_sprite_provider.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "src/art/unit_motion.h"

namespace drumfield {
namespace {

// Every unit of the battle catalogue.
const char* const kCatalogueUnits[] = {
    "OrcRider", "Goblin", "Troll", "Peasant", "Paladin", "HumanLeader", "Mage", "Archer", "Bear", "Dragon",
    "Dwarf", "ElfArcher", "ElfLeader", "ElfPrincess", "Ent", "Fairy", "Ghost", "Golem", "Griffin", "Horror",
    "Orc", "OrcBard", "RiderZombie", "Skeleton", "Unicorn", "Zombie", "Aazang", "Wacool", "Basilisk", "Spider"};

// Measurements of one rendered frame. The four bounds stay at -1 when no pixel counts as opaque,
// so a blank frame has an extent of 0 and fails the size checks.
struct SurfaceStats {
    int width = 0, height = 0;
    int opaque = 0;
    int top = -1, bottom = -1;  // first and last rows with an opaque pixel
    int left = -1, right = -1;  // first and last columns with one
};

// Returns nothing when SDL_image cannot decode the text or the conversion fails; the caller then
// prints IMG_GetError. The RWops reads straight from the string's memory, so the string must
// outlive the load, and the 1 passed to IMG_Load_RW makes that call close the RWops even on
// failure.
std::optional<SurfaceStats> Rasterise(const std::string& svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    // SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in memory order on any endianness, which
    // is what lets the loop read alpha at byte x * 4 + 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    SurfaceStats stats{rgba->w, rgba->h};
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is the row length in bytes and may be larger than width * 4, so rows are
        // stepped by pitch and never by width.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // Only pixels more than about half covered count, so faint antialiased edges do not
            // widen the bounds.
            if (row[x * 4 + 3] > 128) {
                ++stats.opaque;
                // Rows are visited from top to bottom, so the first hit fixes top and the latest
                // one is bottom. Columns restart on each row and therefore need a real minimum and
                // maximum.
                if (stats.top < 0) stats.top = y;
                stats.bottom = y;
                if (stats.left < 0 || x < stats.left) stats.left = x;
                stats.right = std::max(stats.right, x);
            }
        }
    }
    SDL_FreeSurface(rgba);
    return stats;
}

// The digit after the unit is the side: EachSideWearsItsOwnColour reads 0 as the enemy team, and 2
// is refused here. Facings run from 0 to 4 and frames from 0 to 11, so 5 and 12 are the first
// values out of range.
TEST(UnitFrameNameTest, ReadsTheNamesTheViewsAskFor) {
    // Rows for refused names leave the later fields at their defaults, which the loop never
    // compares.
    struct Case {
        const char* name;
        bool valid;
        const char* unit = "";
        const char* animation = "";
        int facing = 0, frame = 0;
    };
    const Case cases[] = {
        {"Sprites\\Peasant_1_Walk_1_1", true, "Peasant", "Walk", 1, 1},
        {"Sprites/HumanLeader_1_Attack_4_11", true, "HumanLeader", "Attack", 4, 11},
        {"Sprites\\Spider_1_Idle_0_0", true, "Spider", "Idle", 0, 0},
        {"Sprites\\Peasant_2_Walk_1_1", false},    // only the first level has drawings
        {"Sprites\\Peasant_1_Run_1_1", false},     // no such animation
        {"Sprites\\Peasant_1_Walk_5_1", false},    // facing steps stop at straight down
        {"Sprites\\Peasant_1_Walk_1_12", false},   // twelve frames per animation
        {"Sprites\\Peasant_1_Walk_-1_1", false},
        {"Sprites\\Peasant_1_Walk_1_1x", false},
        {"Sprites\\_1_Walk_1_1", false},
        {"Sprites\\..\\x_1_Walk_1_1", false},      // never reads outside the unit folders
        {"Avatars/Peasant_1_Walk_1_1", false},
        {"Sprites\\", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = UnitFrameName::Parse(c.name);
        // This has to be an ASSERT: if a valid name failed to parse, the lines below would
        // dereference an empty optional.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(parsed->unit, c.unit);
        EXPECT_EQ(parsed->animation, c.animation);
        EXPECT_EQ(parsed->facing, c.facing);
        EXPECT_EQ(parsed->frame, c.frame);
    }
    // Either slash is accepted on input, but ToString writes the backslash form, so both spellings
    // end up as one name.
    EXPECT_EQ(UnitFrameName::Parse("Sprites/Peasant_1_Walk_1_1")->ToString(), "Sprites\\Peasant_1_Walk_1_1");
}

TEST(UnitDrawingTest, RefusesTextThatIsNotADrawing) {
    EXPECT_FALSE(ParseUnitDrawing(""));
    EXPECT_FALSE(ParseUnitDrawing("<svg><circle r=\"3\"/></svg>"));
    EXPECT_FALSE(ParseUnitDrawing("<svg><g id=\"rig\"></g></svg>"));  // no parts
    // The groups are never closed here, so the part has no end and the whole drawing is refused
    // rather than cut short.
    EXPECT_FALSE(ParseUnitDrawing("<svg><g id=\"rig\"><g id=\"p0\" data-role=\"body\"><circle/></svg>"));
    // A small drawing that is just complete enough: definitions, a rig with a transform and the
    // floating mark, and two parts. The first part holds a nested group, so its end must be found
    // by counting open groups and not by taking the first closing tag. The second gives no phase.
    const auto drawing = ParseUnitDrawing(
        "<svg><defs><x/></defs><g id=\"rig\" transform=\"scale(2)\" data-float=\"1\">"
        "<g id=\"p0\" data-role=\"leg\" data-pivot=\"40,70\" data-phase=\"1\"><g><circle/></g></g>"
        "<g id=\"p1\" data-role=\"body\" data-pivot=\"50,91\"><rect/></g></g></svg>");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->defs, "<defs><x/></defs>");
    EXPECT_EQ(drawing->rigTransform, "scale(2)");
    EXPECT_TRUE(drawing->floating);
    ASSERT_EQ(drawing->parts.size(), 2u);
    EXPECT_EQ(drawing->parts[0].role, "leg");
    EXPECT_EQ(drawing->parts[0].phase, 1);
    EXPECT_FLOAT_EQ(drawing->parts[0].pivotX, 40);
    EXPECT_EQ(drawing->parts[0].content, "<g><circle/></g>");  // nested groups stay inside their part
    EXPECT_EQ(drawing->parts[1].content, "<rect/>");
}

TEST(UnitMotionTest, LegsStepInTurnAndTheStrikeFollowsTheWindUp) {
    // The two legs differ in phase, 0 against 1, which is what makes them swing to opposite sides
    // in the same frame.
    UnitPart left{"leg", 45, 70, 0, ""}, right{"leg", 55, 70, 1, ""}, weapon{"weapon", 60, 54, 0, ""};
    MotionContext walk{UnitAnimation::Walk, 2, 3, 12, false, true};  // a quarter into the stride, facing right
    EXPECT_GT(PoseOf(left, walk).dx, 4.0f);
    EXPECT_LT(PoseOf(right, walk).dx, -4.0f);

    // Only the frame changes between the checks below, so each one samples the same strike at
    // another moment: rest at 0, wound up at 4, struck at 7 and rest again at 11, the last of 12
    // frames.
    MotionContext attack{UnitAnimation::Attack, 3, 0, 12, false, true};
    EXPECT_FLOAT_EQ(PoseOf(weapon, attack).angle, 0.0f);   // starts at rest
    attack.frame = 4;
    EXPECT_LT(PoseOf(weapon, attack).angle, -40.0f);       // wound up
    attack.frame = 7;
    EXPECT_GT(PoseOf(weapon, attack).angle, 40.0f);        // struck
    EXPECT_GT(PoseOf(weapon, attack).dx, 0.0f);            // lunging toward the facing
    attack.frame = 11;
    EXPECT_NEAR(PoseOf(weapon, attack).angle, 0.0f, 0.01f);  // back at rest on the last frame
    attack.frame = 40;                                     // past the end holds the last pose
    EXPECT_NEAR(PoseOf(weapon, attack).angle, 0.0f, 0.01f);
}

class UnitSpriteProviderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees anything an earlier one left
    // in its provider.
    UnitSpriteProvider provider{DRUMFIELD_ASSETS_DIR};
};

TEST_F(UnitSpriteProviderTest, EveryCatalogueUnitHasAFullDrawingSet) {
    const auto units = provider.Units();
    // The check runs one way only: every catalogue unit must have drawings, but further drawn
    // units do not fail the test.
    const std::set<std::string> have(units.begin(), units.end());
    for (const char* unit : kCatalogueUnits) EXPECT_TRUE(have.count(unit)) << unit;
}

TEST_F(UnitSpriteProviderTest, FramesOfEveryUnitRasteriseAtReadableSize) {
    for (const char* unit : kCatalogueUnits) {
        for (const char* animation : {"Idle", "Walk", "Attack"}) {
            for (int facing = 0; facing < UnitSpriteProvider::kFacings; ++facing) {
                // Frames 0 and 6 are the start and the middle of the twelve. With 30 units, 3
                // animations and 5 facings this renders 900 frames.
                for (int frame : {0, 6}) {
                    const UnitFrameName name{unit, animation, facing, frame};
                    SCOPED_TRACE(name.ToString());
                    ASSERT_TRUE(provider.Serves(name.ToString()));
                    const auto svg = provider.FrameSvg(name);
                    ASSERT_TRUE(svg);
                    const auto stats = Rasterise(*svg);
                    ASSERT_TRUE(stats) << IMG_GetError();
                    EXPECT_EQ(stats->width, UnitSpriteProvider::kFramePixels);
                    // the figure fills a good part of the frame and stays inside it
                    EXPECT_GT(stats->opaque, 1200);
                    // The larger of height and width is taken, so a long, low creature passes as
                    // well as a tall, narrow one.
                    EXPECT_GE(std::max(stats->bottom - stats->top, stats->right - stats->left), 50);
                    // The last pixel row must hold no opaque pixel, which catches a figure whose
                    // feet run into the lower edge.
                    EXPECT_LT(stats->bottom, stats->height - 1);
                }
            }
        }
    }
}

TEST_F(UnitSpriteProviderTest, FramesMoveAndRepeatExactly) {
    const auto first = provider.FrameSvg("Sprites\\Archer_1_Walk_2_0");
    const auto later = provider.FrameSvg("Sprites\\Archer_1_Walk_2_3");
    ASSERT_TRUE(first && later);
    // Frames 0 and 3 of one walk must differ as text, while asking for frame 0 twice must give the
    // same text byte for byte.
    EXPECT_NE(*first, *later);
    EXPECT_EQ(*first, *provider.FrameSvg("Sprites\\Archer_1_Walk_2_0"));
    // Both sides, three animations, five facings, twelve frames.
    EXPECT_EQ(UnitSpriteProvider::FrameNames("Archer").size(), 2u * 3u * 5u * 12u);
}

// The same drawing fights on both sides; each frame wears its side's colour.
TEST_F(UnitSpriteProviderTest, EachSideWearsItsOwnColour) {
    for (const char* unit : {"Archer", "Paladin", "Spider"}) {
        const std::string name = std::string("Sprites\\") + unit;
        const auto player = provider.FrameSvg(name + "_1_Walk_1_0");
        const auto enemy = provider.FrameSvg(name + "_0_Walk_1_0");
        ASSERT_TRUE(player && enemy) << unit;
        // The search is for the colour's exact spelling in the SVG text, so a drawing that writes
        // the same colour in another way would not be found.
        EXPECT_NE(player->find(UnitSpriteProvider::kPlayerColour), std::string::npos) << unit;
        EXPECT_EQ(player->find(UnitSpriteProvider::kEnemyColour), std::string::npos) << unit;
        EXPECT_NE(enemy->find(UnitSpriteProvider::kEnemyColour), std::string::npos) << unit;
        // The player's blue accents (the paladin's) are red on the enemy's side.
        EXPECT_EQ(enemy->find(UnitSpriteProvider::kPlayerColour), std::string::npos) << unit;
        EXPECT_EQ(UnitFrameName::Parse(name + "_0_Walk_1_0")->team, UnitFrameName::kEnemyTeam);
        EXPECT_EQ(UnitFrameName::Parse(name + "_0_Walk_1_0")->ToString(), name + "_0_Walk_1_0");
    }
}

TEST_F(UnitSpriteProviderTest, UnknownUnitsAndFoldersAreNotServed) {
    EXPECT_FALSE(provider.Serves("Sprites\\Nobody_1_Idle_0_0"));
    EXPECT_FALSE(provider.FrameSvg("Sprites\\Nobody_1_Idle_0_0"));
    // A missing folder is not an error at construction: the provider just lists no units and
    // serves nothing.
    UnitSpriteProvider nowhere("/nonexistent-folder");
    EXPECT_FALSE(nowhere.Serves("Sprites\\Peasant_1_Idle_0_0"));
    EXPECT_TRUE(nowhere.Units().empty());
}

}  // namespace
}  // namespace drumfield
