/*
 * Implements the vector, angle and quaternion helpers over glm, with defined results where plain
 * formulas would divide by zero or leave the domain of acos. Most take and give degrees and turn
 * to radians only around the trigonometry. The interpolations clamp their share through Clamp01,
 * and the rotation builders rest on Normalize giving exactly kZero for a vector too short to have
 * a direction.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {
namespace {
// Vectors of this length or less count as having no direction.
constexpr float kNormalizeEpsilon = 1e-5f;

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign: -90 stays -90 and becomes 270 here.
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which has to read as 0.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}
}  // namespace

bool Equal(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 1e-10f; }
bool Equal(const Vector2& a, const Vector2& b) {
  Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, about 0.001 at 1000. The fixed floor
  // takes over near zero, where the relative part would shrink to nothing.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }

Vector3 Normalize(const Vector3& v) {
  float m = Magnitude(v);
  return m > kNormalizeEpsilon ? v / m : kZero;
}
Vector2 Normalize(const Vector2& v) {
  float m = std::sqrt(v.x * v.x + v.y * v.y);
  return m > kNormalizeEpsilon ? v / m : Vector2(0, 0);
}

float Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, for which acos gives NaN.
  float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kRad2Deg;
}

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Clamp01(t);
  const float length_a = Magnitude(a);
  const float length_b = Magnitude(b);
  if (length_a <= kNormalizeEpsilon || length_b <= kNormalizeEpsilon) return Lerp(a, b, t);
  const Vector3 from = a / length_a;
  const Vector3 to = b / length_b;
  const float length = length_a + (length_b - length_a) * t;
  const float cosine = Clamp(glm::dot(from, to), -1.0f, 1.0f);
  // For nearly equal directions the cross product is too short to give a reliable axis, so only
  // the length is blended.
  if (cosine > 1.0f - 1e-6f) return from * length;
  Vector3 axis = glm::cross(from, to);
  // Opposite directions have no usable cross product either, so an axis perpendicular to `from` is
  // chosen.
  if (cosine < -1.0f + 1e-6f) {
    axis = glm::cross(from, std::fabs(from.y) < 0.9f ? kUp : kRight);
  }
  const float angle = std::acos(cosine) * t;
  // Halfway from (2, 0, 0) to (0, 0, 4) the angle is 45 degrees and the length 3, giving about
  // (2.12, 0, 2.12).
  return glm::angleAxis(angle, Normalize(axis)) * from * length;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // A share of 0.25 becomes 0.0625 * 2.5 = 0.156, a slow start.
  t = t * t * (3.0f - 2.0f * t);
  return to * t + from * (1.0f - t);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot and lands on it exactly. A negative maxDelta
  // moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float distance = Magnitude(delta);
  // The zero test matters for a negative step, which would otherwise divide by a zero distance.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

// floor rounds down, so negative values wrap upwards: -1 with length 3 gives -1 + 3 = 2. The clamp
// takes off rounding error at the ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Normalize(axis);
  if (n == kZero) return Identity();
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion FromEuler(const Vector3& degrees) {
  // A quaternion product applies its right factor first, hence Z, X, Y from right to left. ToEuler
  // relies on this order.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(const Quaternion& q) {
  // Rotation matrix of Ry * Rx * Rz; glm indexes [column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Row 1, column 2, which equals -sin(x): a pitch of 30 degrees gives -0.5. Near 1 or -1 the
  // terms used for yaw and roll both vanish, so the other branch is needed.
  float m12 = m[2][1];
  float x, y, z;
  if (m12 < 0.99999f && m12 > -0.99999f) {
    x = std::asin(-m12);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll folds into yaw.
    x = m12 <= -0.99999f ? kPi / 2 : -kPi / 2;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalize(forward);
  if (f == kZero) return Identity();
  // Up cross forward gives right in this left-handed world: up y and forward z give x.
  Vector3 r = glm::cross(up, f);
  if (SqrMagnitude(r) < 1e-12f) {
    // Up parallel to forward: pick any perpendicular right.
    r = glm::cross(std::fabs(f.y) < 0.9f ? kUp : kRight, f);
  }
  // `up` need not be perpendicular to `f` or of unit length, so the cross product must be
  // normalised before it can be a matrix column.
  r = Normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // The dot product is the cosine of half the angle, hence the doubling. Rotations less than about
  // 0.16 degrees apart read as 0.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Also keeps the division below from a zero angle.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and 30 allowed, the share is a third; a larger allowance stops at `to`.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine::math
