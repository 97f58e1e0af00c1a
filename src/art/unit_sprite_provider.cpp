/*
 * Builds the SVG for one animation frame of a unit from its name. UnitFrameName::Parse splits and
 * checks the name, Drawing fetches the parsed drawing for that unit and facing through a cache,
 * and FrameSvg poses every part with PoseOf, adds the side's colours and joins the pieces. Cached
 * drawings stay neutral because recolouring works on copies, so both sides share them. Units and
 * FrameNames work the other way and list what can be asked for.
 */
#include "src/art/unit_sprite_provider.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/art/side_colours.h"
#include "src/art/unit_motion.h"

namespace drumfield {
namespace {

constexpr std::string_view kPrefix = "Sprites";
constexpr std::string_view kAnimations[] = {"Idle", "Walk", "Attack"};

// Three characters at most cannot overflow an int, and the whole text must be used up, so "7a"
// fails. A minus sign does get through; Parse turns negative values away with its range checks.
bool ParseSmallInt(std::string_view text, int& out) {
    if (text.empty() || text.size() > 3) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Parse lets only the three known names through, but a UnitFrameName filled in by hand can hold
// anything, and that plays as Idle.
UnitAnimation AnimationOf(std::string_view name) {
    if (name == "Walk") return UnitAnimation::Walk;
    if (name == "Attack") return UnitAnimation::Attack;
    return UnitAnimation::Idle;
}

// The team rim: how much wider than the outline it is, in drawing units.
constexpr float kTeamRimExtra = 3.4f;
// The scarf at the neck, in drawing units.
constexpr float kScarfHalfWidth = 10.0f;
constexpr float kScarfHalfHeight = 4.2f;
constexpr float kScarfDrop = 1.5f;

void ReplaceEvery(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The part drawn again under itself with its outline in the side's colour and
// wider, so only a coloured rim shows around the unit's silhouette.
std::string TeamRimOf(std::string_view content, std::string_view colour) {
    std::string rim(content);
    // Only strokes in the outline colour change colour, while the loop below widens every
    // stroke-width, whatever its stroke colour.
    ReplaceEvery(rim, std::string("stroke=\"") + UnitSpriteProvider::kOutlineColour + "\"",
                 std::string("stroke=\"") + std::string(colour) + "\"");
    const std::string key = "stroke-width=\"";
    for (size_t at = rim.find(key); at != std::string::npos; at = rim.find(key, at + key.size())) {
        const size_t from = at + key.size();
        const size_t to = rim.find('"', from);
        if (to == std::string::npos) break;
        // A width of 1.6 becomes "5.00". Half of the extra 3.4 falls on each side of the line, so
        // 1.7 units show outside the outline.
        const float width = std::strtof(rim.c_str() + from, nullptr) + kTeamRimExtra;
        char number[16];
        std::snprintf(number, sizeof number, "%.2f", width);
        rim.replace(from, to - from, number);
    }
    return rim;
}

// A scarf in the side's colour tied at the neck (the head's pivot).
std::string TeamScarfAt(float x, float y, std::string_view colour) {
    char svg[512];
    // The hanging end is a triangle down and to the left of the neck; the ellipse comes second and
    // covers its top. The colour is a string_view with no promised terminator, so its length is
    // passed along.
    std::snprintf(svg, sizeof svg,
                  "<path d=\"M%.2f %.2f L%.2f %.2f L%.2f %.2f Z\" fill=\"%.*s\" stroke=\"%s\" stroke-width=\"1.4\" "
                  "stroke-linejoin=\"round\"/>"
                  "<ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" fill=\"%.*s\" stroke=\"%s\" "
                  "stroke-width=\"1.6\"/>",
                  x - 5, y + kScarfDrop, x - 10, y + 10, x - 1, y + 7.5f, int(colour.size()), colour.data(),
                  UnitSpriteProvider::kOutlineColour, x, y + kScarfDrop, kScarfHalfWidth, kScarfHalfHeight,
                  int(colour.size()), colour.data(), UnitSpriteProvider::kOutlineColour);
    return svg;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<UnitFrameName> UnitFrameName::Parse(std::string_view name) {
    if (name.size() <= kPrefix.size() + 1 || name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    const char separator = name[kPrefix.size()];
    if (separator != '\\' && separator != '/') return std::nullopt;
    std::string_view rest = name.substr(kPrefix.size() + 1);

    // Read from the end: frame, facing, animation, then "<unit>_<team>".
    UnitFrameName out;
    // Cutting from the end lets a unit name hold underscores: "Sprites\Old_Guard_1_Walk_2_7" gives
    // frame 7, facing 2, Walk, team 1 and the unit Old_Guard.
    const size_t frameCut = rest.rfind('_');
    if (frameCut == std::string_view::npos || !ParseSmallInt(rest.substr(frameCut + 1), out.frame)) return std::nullopt;
    rest = rest.substr(0, frameCut);
    const size_t facingCut = rest.rfind('_');
    if (facingCut == std::string_view::npos || !ParseSmallInt(rest.substr(facingCut + 1), out.facing))
        return std::nullopt;
    rest = rest.substr(0, facingCut);
    const size_t animationCut = rest.rfind('_');
    if (animationCut == std::string_view::npos) return std::nullopt;
    const std::string_view animation = rest.substr(animationCut + 1);
    if (std::find(std::begin(kAnimations), std::end(kAnimations), animation) == std::end(kAnimations))
        return std::nullopt;
    out.animation = std::string(animation);
    rest = rest.substr(0, animationCut);
    // "<unit>_<team>" with a one-digit team.
    if (rest.size() < 3 || rest[rest.size() - 2] != '_') return std::nullopt;
    const char team = rest.back();
    if (team != '0' + kPlayerTeam && team != '0' + kEnemyTeam) return std::nullopt;
    out.team = team - '0';
    out.unit = std::string(rest.substr(0, rest.size() - 2));
    if (out.unit.find_first_of("/\\.") != std::string::npos) return std::nullopt;  // never leaves assets/Units
    if (out.facing < 0 || out.facing >= UnitSpriteProvider::kFacings) return std::nullopt;
    if (out.frame < 0 || out.frame >= UnitSpriteProvider::kFrames) return std::nullopt;
    return out;
}

// The reverse of Parse, in one fixed spelling: a name read with a forward slash or a frame "07"
// comes out with a backslash and "7".
std::string UnitFrameName::ToString() const {
    return std::string(kPrefix) + "\\" + unit + "_" + std::to_string(team) + "_" + animation + "_" +
           std::to_string(facing) + "_" + std::to_string(frame);
}

UnitSpriteProvider::UnitSpriteProvider(std::string assetsRoot) : root_(std::move(assetsRoot)) {}

// A missing or unreadable drawing is cached as an empty optional, so the file is tried once and a
// file added later is not noticed by this provider. The pointer refers to the map entry and stays
// good as more drawings are added.
const UnitDrawing* UnitSpriteProvider::Drawing(const std::string& unit, int facing) {
    const std::string key = unit + "/" + std::to_string(facing);
    auto found = drawings_.find(key);
    if (found == drawings_.end()) {
        const auto path = std::filesystem::path(root_) / "Units" / unit / (std::to_string(facing) + ".svg");
        std::optional<UnitDrawing> drawing;
        if (auto text = ReadFile(path)) drawing = ParseUnitDrawing(*text);
        found = drawings_.emplace(key, std::move(drawing)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// Not const, because the first question about a unit and facing reads its drawing into the cache.
bool UnitSpriteProvider::Serves(std::string_view name) {
    const auto frame = UnitFrameName::Parse(name);
    return frame && Drawing(frame->unit, frame->facing) != nullptr;
}

std::optional<std::string> UnitSpriteProvider::FrameSvg(std::string_view name) {
    const auto frame = UnitFrameName::Parse(name);
    if (!frame) return std::nullopt;
    return FrameSvg(*frame);
}

std::optional<std::string> UnitSpriteProvider::FrameSvg(const UnitFrameName& frame) {
    const UnitDrawing* drawing = Drawing(frame.unit, frame.facing);
    if (!drawing) return std::nullopt;
    MotionContext context;
    context.animation = AnimationOf(frame.animation);
    context.facing = frame.facing;
    context.frame = frame.frame;
    context.frames = kFrames;
    context.floating = drawing->floating;
    context.armed = drawing->HasRole("weapon");

    // The 100-unit view box fills 128 pixels, so one unit is 1.28 pixels before the rig's own
    // transform.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kFramePixels) +
                      "\" height=\"" + std::to_string(kFramePixels) + "\" viewBox=\"0 0 100 100\">";
    const bool enemy = frame.team == UnitFrameName::kEnemyTeam;
    std::string defs = drawing->defs;
    // The gradients hold the lit and shaded tones of every blue.
    if (enemy) SideColours::TurnPlayerBluesRed(defs);
    svg += defs;
    const std::string_view colour = enemy ? UnitSpriteProvider::kEnemyColour : UnitSpriteProvider::kPlayerColour;
    // The head is looked up before the parts are composed, because the body usually needs its
    // pivot for the scarf wherever the head stands in the drawing order. With several heads the
    // last one counts.
    const UnitPart* head = nullptr;
    for (const UnitPart& part : drawing->parts)
        if (part.role == "head") head = &part;
    std::vector<std::string> transforms;
    std::vector<std::string> contents;
    for (const UnitPart& part : drawing->parts) {
        transforms.push_back(PoseOf(part, context).Transform(part.pivotX, part.pivotY));
        std::string content = part.content;
        // The player's blues, every tone of them, are the enemy's reds.
        if (enemy) SideColours::TurnPlayerBluesRed(content);
        // As part of the body's content the scarf moves with the body, gets a team rim of its own,
        // and is covered by parts drawn later. It is added after the recolouring because it
        // already has its side's colour.
        if (head && part.role == "body") content += TeamScarfAt(head->pivotX, head->pivotY, colour);
        contents.push_back(std::move(content));
    }
    auto openPart = [&](size_t i) {
        return transforms[i].empty() ? std::string("<g>") : "<g transform=\"" + transforms[i] + "\">";
    };
    svg += "<g transform=\"" + drawing->rigTransform + "\">";
    // All rims are drawn before any part, so the rim of one part cannot paint over its neighbour
    // and colour shows only around the whole silhouette.
    for (size_t i = 0; i < contents.size(); ++i) svg += openPart(i) + TeamRimOf(contents[i], colour) + "</g>";
    for (size_t i = 0; i < contents.size(); ++i) svg += openPart(i) + contents[i] + "</g>";
    svg += "</g></svg>";
    return svg;
}

std::vector<std::string> UnitSpriteProvider::Units() const {
    std::vector<std::string> out;
    std::error_code error;
    const auto folder = std::filesystem::path(root_) / "Units";
    // With the error code passed in, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_directory()) continue;
        bool complete = true;
        // One missing facing leaves the unit out, even though Serves would still accept its other
        // facings.
        for (int facing = 0; facing < kFacings; ++facing)
            complete = complete && std::filesystem::exists(entry.path() / (std::to_string(facing) + ".svg"));
        if (complete) out.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps the list stable between runs.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> UnitSpriteProvider::FrameNames(std::string_view unit, int team) {
    std::vector<std::string> out;
    // 3 animations of 5 facings and 12 frames make 180 names for a side.
    out.reserve(std::size(kAnimations) * kFacings * kFrames);
    for (std::string_view animation : kAnimations)
        for (int facing = 0; facing < kFacings; ++facing)
            for (int frame = 0; frame < kFrames; ++frame)
                out.push_back(UnitFrameName{std::string(unit), std::string(animation), facing, frame, team}.ToString());
    return out;
}

std::vector<std::string> UnitSpriteProvider::FrameNames(std::string_view unit) {
    std::vector<std::string> out = FrameNames(unit, UnitFrameName::kPlayerTeam);
    std::vector<std::string> enemy = FrameNames(unit, UnitFrameName::kEnemyTeam);
    out.insert(out.end(), enemy.begin(), enemy.end());
    return out;
}

}  // namespace drumfield
