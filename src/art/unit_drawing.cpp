/*
 * Picks a unit drawing out of SVG text by plain string searches, without an XML parser.
 * ParseUnitDrawing copies the defs block whole, finds the rig group, then walks the groups
 * directly inside it and turns each into a part. EndOfGroup finds where the rig and each part end
 * by counting nested groups, and AttributeOf reads values from an opening tag. The defs are
 * optional, but a rig with no parts gives nullopt.
 */
#include "src/art/unit_drawing.h"

#include <cstdlib>

namespace drumfield {
namespace {

// The space before the name keeps a search for "role" from matching inside "data-role". A missing
// attribute and an empty one both give an empty string.
std::string AttributeOf(std::string_view tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const size_t from = at + key.size();
    const size_t to = tag.find('"', from);
    if (to == std::string_view::npos) return {};
    return std::string(tag.substr(from, to - from));
}

// The character after the g is checked so that a longer tag name such as glyph does not count as a
// group.
bool IsGroupOpen(std::string_view text, size_t at) {
    return text.compare(at, 2, "<g") == 0 && at + 2 < text.size() &&
           (text[at + 2] == ' ' || text[at + 2] == '>');
}

// Index just past the "</g>" that closes the group opened at `open`, or npos.
size_t EndOfGroup(std::string_view text, size_t open) {
    // With one group nested in another the depth runs 1, 2, 1, 0, and the second closing tag ends
    // the search.
    int depth = 0;
    size_t at = open;
    while (at < text.size()) {
        const size_t next = text.find('<', at);
        if (next == std::string_view::npos) return std::string_view::npos;
        if (IsGroupOpen(text, next)) {
            ++depth;
        } else if (text.compare(next, 4, "</g>") == 0) {
            --depth;
            if (depth == 0) return next + 4;
        }
        at = next + 1;
    }
    return std::string_view::npos;
}

}  // namespace

bool UnitDrawing::HasRole(std::string_view role) const {
    for (const UnitPart& part : parts)
        if (part.role == role) return true;
    return false;
}

std::optional<UnitDrawing> ParseUnitDrawing(std::string_view svg) {
    UnitDrawing drawing;
    const size_t defsFrom = svg.find("<defs>");
    if (defsFrom != std::string_view::npos) {
        const size_t defsTo = svg.find("</defs>", defsFrom);
        if (defsTo == std::string_view::npos) return std::nullopt;
        drawing.defs = std::string(svg.substr(defsFrom, defsTo + 7 - defsFrom));
    }
    const size_t rigAt = svg.find("<g id=\"rig\"");
    if (rigAt == std::string_view::npos) return std::nullopt;
    const size_t rigTagEnd = svg.find('>', rigAt);
    const size_t rigEnd = EndOfGroup(svg, rigAt);
    if (rigTagEnd == std::string_view::npos || rigEnd == std::string_view::npos) return std::nullopt;
    const std::string_view rigTag = svg.substr(rigAt, rigTagEnd - rigAt);
    drawing.rigTransform = AttributeOf(rigTag, "transform");
    drawing.floating = AttributeOf(rigTag, "data-float") == "1";

    const size_t innerEnd = rigEnd - 4;  // the rig's own "</g>"
    size_t at = rigTagEnd + 1;
    while (at < innerEnd) {
        const size_t open = svg.find("<g", at);
        if (open == std::string_view::npos || open >= innerEnd) break;
        if (!IsGroupOpen(svg, open)) {
            at = open + 1;
            continue;
        }
        const size_t tagEnd = svg.find('>', open);
        const size_t end = EndOfGroup(svg, open);
        if (tagEnd == std::string_view::npos || end == std::string_view::npos || end > innerEnd) return std::nullopt;
        const std::string_view tag = svg.substr(open, tagEnd - open);
        UnitPart part;
        part.role = AttributeOf(tag, "data-role");
        const std::string pivot = AttributeOf(tag, "data-pivot");
        const size_t comma = pivot.find(',');
        // A pivot of "50,62" gives 50 and 62; without a comma the pivot stays at 0,0.
        if (comma != std::string::npos) {
            part.pivotX = std::strtof(pivot.c_str(), nullptr);
            part.pivotY = std::strtof(pivot.c_str() + comma + 1, nullptr);
        }
        part.phase = std::atoi(AttributeOf(tag, "data-phase").c_str());
        part.content = std::string(svg.substr(tagEnd + 1, end - 4 - (tagEnd + 1)));
        drawing.parts.push_back(std::move(part));
        // Going on after the whole group keeps nested groups inside this part's content instead of
        // making them parts of their own.
        at = end;
    }
    if (drawing.parts.empty()) return std::nullopt;
    return drawing;
}

}  // namespace drumfield
