#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/art/unit_drawing.h"

namespace drumfield {

// What a unit frame name asks for: "Sprites\" + unit + "_" + team + "_" +
// animation + "_" + facing step + "_" + frame ("Sprites\Peasant_1_Walk_1_1").
// The team is 1 for the player's side and 0 for the enemy's, as in battle.
struct UnitFrameName {
    static constexpr int kPlayerTeam = 1;
    static constexpr int kEnemyTeam = 0;

    std::string unit;
    std::string animation;  // "Idle", "Walk" or "Attack"
    int facing = 0;         // 0 up .. 4 down; the views mirror the left half
    int frame = 0;
    int team = kPlayerTeam;

    static std::optional<UnitFrameName> Parse(std::string_view name);
    std::string ToString() const;  // with a backslash after "Sprites"
};

// Serves every unit frame as an SVG document composed from the unit's five
// drawings (assets/Units/<unit>/<step>.svg) with procedural motion: walking
// bobs the body and steps the legs, attacking winds the weapon up and strikes
// with a lunge, idling breathes. The drawings are neutral; each frame adds its
// side's colour (a scarf at the neck, a halo around the outline, every tone
// of the player's blue turned red for the enemy: SideColours), so a player
// tells the sides apart at a glance. Drawings are read once and kept.
class UnitSpriteProvider {
public:
    static constexpr int kFacings = 5;
    static constexpr int kFrames = 12;        // frames per animation and facing
    static constexpr int kFramePixels = 128;  // rasterised size of one frame
    static constexpr const char* kPlayerColour = "#3a7bd5";
    static constexpr const char* kEnemyColour = "#d8453a";
    static constexpr const char* kOutlineColour = "#2b2135";

    explicit UnitSpriteProvider(std::string assetsRoot);

    // True for a well-formed frame name of a unit that has drawings.
    bool Serves(std::string_view name);
    // The frame as an SVG document, or nullopt when not served.
    std::optional<std::string> FrameSvg(std::string_view name);
    std::optional<std::string> FrameSvg(const UnitFrameName& frame);

    // Units that have a full drawing set, sorted by name.
    std::vector<std::string> Units() const;
    // Every frame name of one unit, both sides, for preparing a battle behind
    // the curtain.
    static std::vector<std::string> FrameNames(std::string_view unit);
    // The frame names of one side only.
    static std::vector<std::string> FrameNames(std::string_view unit, int team);

private:
    const UnitDrawing* Drawing(const std::string& unit, int facing);

    std::string root_;
    std::map<std::string, std::optional<UnitDrawing>> drawings_;  // key: unit + "/" + step
};

}  // namespace drumfield
