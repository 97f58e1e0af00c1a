#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drumfield {

// One moving part of a unit drawing: a top-level group of the rig, with the
// point it turns about and its role in the motion ("leg", "body", "head",
// "weapon", "offhand", "tail", "wings").
struct UnitPart {
    std::string role;
    float pivotX = 0;
    float pivotY = 0;
    int phase = 0;          // legs: which of the two steps they take
    std::string content;    // the SVG elements of the part
};

// A unit seen from one facing step, as written under assets/Units/<Id>/<step>.svg.
struct UnitDrawing {
    std::string defs;            // "<defs>...</defs>" or empty
    std::string rigTransform;    // sizes the unit about its feet
    bool floating = false;       // hovers instead of walking
    std::vector<UnitPart> parts; // in drawing order

    bool HasRole(std::string_view role) const;
};

// Reads a drawing; nullopt when the text is not one (no rig group, a part
// without its closing tag).
std::optional<UnitDrawing> ParseUnitDrawing(std::string_view svg);

}  // namespace drumfield
