#include "src/art/unit_sprite_provider.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/art/unit_motion.h"

namespace drumfield {
namespace {

constexpr std::string_view kPrefix = "Sprites";
constexpr std::string_view kLevelMark = "_1_";
constexpr std::string_view kAnimations[] = {"Idle", "Walk", "Attack"};

bool ParseSmallInt(std::string_view text, int& out) {
    if (text.empty() || text.size() > 3) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

UnitAnimation AnimationOf(std::string_view name) {
    if (name == "Walk") return UnitAnimation::Walk;
    if (name == "Attack") return UnitAnimation::Attack;
    return UnitAnimation::Idle;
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

    // Read from the end: frame, facing, animation, then "<unit>_1".
    UnitFrameName out;
    const size_t frameCut = rest.rfind('_');
    if (frameCut == std::string_view::npos || !ParseSmallInt(rest.substr(frameCut + 1), out.frame)) return std::nullopt;
    rest = rest.substr(0, frameCut);
    const size_t facingCut = rest.rfind('_');
    if (facingCut == std::string_view::npos || !ParseSmallInt(rest.substr(facingCut + 1), out.facing))
        return std::nullopt;
    rest = rest.substr(0, facingCut);
    const size_t levelCut = rest.rfind(kLevelMark);
    if (levelCut == std::string_view::npos || levelCut == 0) return std::nullopt;
    const std::string_view animation = rest.substr(levelCut + kLevelMark.size());
    if (std::find(std::begin(kAnimations), std::end(kAnimations), animation) == std::end(kAnimations))
        return std::nullopt;
    out.animation = std::string(animation);
    out.unit = std::string(rest.substr(0, levelCut));
    if (out.unit.find_first_of("/\\.") != std::string::npos) return std::nullopt;  // never leaves assets/Units
    if (out.facing < 0 || out.facing >= UnitSpriteProvider::kFacings) return std::nullopt;
    if (out.frame < 0 || out.frame >= UnitSpriteProvider::kFrames) return std::nullopt;
    return out;
}

std::string UnitFrameName::ToString() const {
    return std::string(kPrefix) + "\\" + unit + std::string(kLevelMark) + animation + "_" + std::to_string(facing) +
           "_" + std::to_string(frame);
}

UnitSpriteProvider::UnitSpriteProvider(std::string assetsRoot) : root_(std::move(assetsRoot)) {}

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

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kFramePixels) +
                      "\" height=\"" + std::to_string(kFramePixels) + "\" viewBox=\"0 0 100 100\">";
    svg += drawing->defs;
    svg += "<g transform=\"" + drawing->rigTransform + "\">";
    for (const UnitPart& part : drawing->parts) {
        const std::string transform = PoseOf(part, context).Transform(part.pivotX, part.pivotY);
        svg += transform.empty() ? "<g>" : "<g transform=\"" + transform + "\">";
        svg += part.content;
        svg += "</g>";
    }
    svg += "</g></svg>";
    return svg;
}

std::vector<std::string> UnitSpriteProvider::Units() const {
    std::vector<std::string> out;
    std::error_code error;
    const auto folder = std::filesystem::path(root_) / "Units";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_directory()) continue;
        bool complete = true;
        for (int facing = 0; facing < kFacings; ++facing)
            complete = complete && std::filesystem::exists(entry.path() / (std::to_string(facing) + ".svg"));
        if (complete) out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> UnitSpriteProvider::FrameNames(std::string_view unit) {
    std::vector<std::string> out;
    out.reserve(std::size(kAnimations) * kFacings * kFrames);
    for (std::string_view animation : kAnimations)
        for (int facing = 0; facing < kFacings; ++facing)
            for (int frame = 0; frame < kFrames; ++frame)
                out.push_back(UnitFrameName{std::string(unit), std::string(animation), facing, frame}.ToString());
    return out;
}

}  // namespace drumfield
