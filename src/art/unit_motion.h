#pragma once

#include <string>

#include "src/art/unit_drawing.h"

namespace drumfield {

// The pose of one part in one frame: an offset and a turn about the part's
// pivot, and a squash for breathing and wing beats.
struct PartPose {
    float dx = 0;
    float dy = 0;
    float angle = 0;   // degrees, clockwise on screen
    float scaleX = 1;
    float scaleY = 1;

    std::string Transform(float pivotX, float pivotY) const;  // SVG transform text; empty when at rest
};

enum class UnitAnimation { Idle, Walk, Attack };

struct MotionContext {
    UnitAnimation animation = UnitAnimation::Idle;
    int facing = 0;
    int frame = 0;
    int frames = 12;
    bool floating = false;
    bool armed = true;  // has a weapon part; beasts bite with the head instead
};

PartPose PoseOf(const UnitPart& part, const MotionContext& context);

}  // namespace drumfield
