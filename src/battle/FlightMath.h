#pragma once
// Small rotation and interpolation helpers shared by the ship, AI and camera motion code. The
// interpolation factors clamp to [0, 1], so a long frame lands on the goal instead of passing it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace FlightMath {
// Angle in degrees between two directions (0 when either is zero).
float Angle(const glm::vec3& a, const glm::vec3& b);
// Angle in degrees between two rotations.
float Angle(const glm::quat& a, const glm::quat& b);
// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
float Lerp(float a, float b, float t);
}  // namespace FlightMath
