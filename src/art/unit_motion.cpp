/*
 * Computes where a part sits in a given frame and writes that pose as SVG transform text. PoseOf
 * takes one of three branches by animation: walking and idling are loops built from sine waves,
 * while the attack is a single pass through wind-up, strike and recovery. Within a branch the
 * part's role decides which fields of the pose move, and the facing tables turn forward motion
 * into screen offsets. SVG y grows downwards, so a negative dy raises a part. Nothing is kept
 * between calls, so frames can be asked for in any order.
 */
#include "src/art/unit_motion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace drumfield {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Screen direction of each facing step; depth moves look shorter on screen.
constexpr float kDirX[5] = {0.0f, 0.7f, 1.0f, 0.7f, 0.0f};
constexpr float kDirY[5] = {-0.6f, -0.42f, 0.0f, 0.42f, 0.6f};

constexpr float kStride = 4.5f;      // how far a foot swings forward and back
constexpr float kLift = 3.0f;        // how high a foot lifts
constexpr float kBob = 2.2f;         // body bob while walking
constexpr float kBreath = 0.022f;    // body squash while idling
constexpr float kHover = 3.0f;       // hover of floating units
constexpr float kWindUp = -55.0f;    // weapon angle at the top of the wind-up
constexpr float kStrike = 70.0f;     // weapon angle at the end of the strike
constexpr float kLunge = 6.0f;       // forward lunge of the strike
constexpr float kBite = 7.0f;        // extra head lunge of unarmed beasts

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

std::string Number(float v) {
    char text[32];
    // Tiny values become plain zero, which keeps "-0.00" out of the text.
    std::snprintf(text, sizeof text, "%.2f", std::fabs(v) < 0.005f ? 0.0f : v);
    return text;
}

}  // namespace

std::string PartPose::Transform(float pivotX, float pivotY) const {
    // SVG applies the list from right to left: the part is squashed about its pivot, then turned
    // about it, then moved.
    std::string out;
    if (dx != 0 || dy != 0) out += "translate(" + Number(dx) + " " + Number(dy) + ")";
    if (angle != 0) {
        if (!out.empty()) out += ' ';
        out += "rotate(" + Number(angle) + " " + Number(pivotX) + " " + Number(pivotY) + ")";
    }
    if (scaleX != 1 || scaleY != 1) {
        if (!out.empty()) out += ' ';
        out += "translate(" + Number(pivotX) + " " + Number(pivotY) + ") scale(" + Number(scaleX) + " " +
               Number(scaleY) + ") translate(" + Number(-pivotX) + " " + Number(-pivotY) + ")";
    }
    return out;
}

PartPose PoseOf(const UnitPart& part, const MotionContext& c) {
    const int facing = std::clamp(c.facing, 0, 4);
    const float dirX = kDirX[facing], dirY = kDirY[facing];
    const int frames = std::max(1, c.frames);
    const bool leg = part.role == "leg";
    PartPose pose;

    if (c.animation == UnitAnimation::Walk) {
        // With 12 frames, frame 3 is a quarter turn and frame 11 stops at 330 degrees, so the loop
        // runs on into frame 0 without a repeated pose.
        const float a = kTwoPi * static_cast<float>(c.frame % frames) / static_cast<float>(frames);
        if (leg) {
            const float step = a + (part.phase ? std::numbers::pi_v<float> : 0.0f);
            const float along = kStride * std::sin(step);
            // The cosine is positive while the sine is rising, so a walking foot is lifted only on
            // its way forward.
            const float lift = c.floating ? 0.0f : kLift * std::max(0.0f, std::cos(step));
            pose.dx = dirX * along;
            pose.dy = dirY * along - lift;
            if (c.floating) pose.angle = 10.0f * std::sin(step);
        } else {
            pose.dy = -kBob * std::fabs(std::sin(a));
            if (part.role == "weapon") pose.angle = 7.0f * std::sin(a);
            if (part.role == "offhand") pose.angle = -7.0f * std::sin(a);
            if (part.role == "head") pose.angle = 2.0f * std::sin(2 * a);
            if (part.role == "tail") pose.angle = 10.0f * std::sin(2 * a);
            if (part.role == "wings") pose.scaleX = 1.0f - 0.3f * std::fabs(std::sin(2 * a));
        }
        if (c.floating) pose.dy += -kHover * (1 + std::sin(a)) * 0.5f;
        return pose;
    }

    if (c.animation == UnitAnimation::Idle) {
        const float a = kTwoPi * static_cast<float>(c.frame % frames) / static_cast<float>(frames);
        const float breath = std::sin(a);
        if (!leg) {
            if (part.role == "body") pose.scaleY = 1.0f + kBreath * breath;
            else pose.dy = -1.2f * (0.5f + 0.5f * breath);
            if (part.role == "tail") pose.angle = 6.0f * breath;
            if (part.role == "wings") pose.scaleX = 1.0f - 0.12f * (0.5f + 0.5f * breath);
            if (part.role == "weapon") pose.angle = 2.0f * breath;
        }
        if (c.floating) pose.dy += -kHover * (1 + breath) * 0.5f;
        return pose;
    }

    // Attack: wind up, strike with a lunge, recover; it plays once.
    const float t = frames > 1 ? static_cast<float>(std::clamp(c.frame, 0, frames - 1)) / (frames - 1) : 1.0f;
    float swing = 0, lunge = 0;
    // With 12 frames t is frame / 11: frames 0 to 4 wind up, 5 and 6 strike, 7 to 11 recover. Each
    // phase starts from the values the one before it ended on.
    if (t < 0.4f) {
        const float w = Smooth(t / 0.4f);
        swing = kWindUp * w;
        lunge = -2.0f * w;
    } else if (t < 0.6f) {
        const float s = Smooth((t - 0.4f) / 0.2f);
        swing = kWindUp + (kStrike - kWindUp) * s;
        lunge = -2.0f + (kLunge + 2.0f) * s;
    } else {
        const float r = Smooth((t - 0.6f) / 0.4f);
        swing = kStrike * (1 - r);
        lunge = kLunge * (1 - r);
    }
    float reach = leg ? lunge * 0.4f : lunge;
    // At full lunge an unarmed head reaches 6 + 7 = 13 units; in the wind-up the lunge is
    // negative, so the head also draws back further.
    if (part.role == "head" && !c.armed) reach += kBite * (lunge / kLunge);
    pose.dx = dirX * reach;
    pose.dy = dirY * reach * 1.6f;
    if (part.role == "weapon") pose.angle = swing;
    if (part.role == "offhand") pose.angle = -0.15f * swing;
    if (part.role == "wings") pose.scaleX = 1.0f - 0.25f * std::fabs(swing) / kStrike;
    if (part.role == "tail") pose.angle = 0.2f * swing;
    if (c.floating) pose.dy -= kHover * 0.5f;
    return pose;
}

}  // namespace drumfield
