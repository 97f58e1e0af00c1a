#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/art/unit_drawing.h"

namespace drumfield {

// What a unit frame name asks for: "Sprites\" + unit + "_1_" + animation +
// "_" + facing step + "_" + frame ("Sprites\Peasant_1_Walk_1_1").
struct UnitFrameName {
    std::string unit;
    std::string animation;  // "Idle", "Walk" or "Attack"
    int facing = 0;         // 0 up .. 4 down; the views mirror the left half
    int frame = 0;

    static std::optional<UnitFrameName> Parse(std::string_view name);
    std::string ToString() const;  // with a backslash after "Sprites"
};

// Serves every unit frame as an SVG document composed from the unit's five
// drawings (assets/Units/<unit>/<step>.svg) with procedural motion: walking
// bobs the body and steps the legs, attacking winds the weapon up and strikes
// with a lunge, idling breathes. Drawings are read once and kept.
class UnitSpriteProvider {
public:
    static constexpr int kFacings = 5;
    static constexpr int kFrames = 12;        // frames per animation and facing
    static constexpr int kFramePixels = 128;  // rasterised size of one frame

    explicit UnitSpriteProvider(std::string assetsRoot);

    // True for a well-formed frame name of a unit that has drawings.
    bool Serves(std::string_view name);
    // The frame as an SVG document, or nullopt when not served.
    std::optional<std::string> FrameSvg(std::string_view name);
    std::optional<std::string> FrameSvg(const UnitFrameName& frame);

    // Units that have a full drawing set, sorted by name.
    std::vector<std::string> Units() const;
    // Every frame name of one unit, for preparing a battle behind the curtain.
    static std::vector<std::string> FrameNames(std::string_view unit);

private:
    const UnitDrawing* Drawing(const std::string& unit, int facing);

    std::string root_;
    std::map<std::string, std::optional<UnitDrawing>> drawings_;  // key: unit + "/" + step
};

}  // namespace drumfield
