/*
 * Measures angles and blends rotations, vectors and numbers; RotateTowards turns a degree limit
 * into a Slerp fraction using Angle.
 */
#include "battle/FlightMath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace FlightMath {
namespace {
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

float Angle(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Keeps the division below away from zero.
    if (angle <= 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, the fraction is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // The end points come back exactly as passed, without normalizing.
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    // Take the short way round.
    glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
}  // namespace FlightMath
