#pragma once
// Vector and rotation rules the game relies on, wrapped around glm.
// The world is left-handed (x right, y up, z forward). Euler angles are in degrees, applied
// Z first, then X, then Y, and read back in 0..360. glm's quat constructor takes w first;
// stored forms are x, y, z, w.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kRight{1, 0, 0};

// How far from the origin a stored place may lie: far past any scene, and near enough that a
// grid or tile index derived from it (navigation tiles, physics cells) fits an int.
inline constexpr float kWorldLimit = 1.0e6f;
// Finite and within kWorldLimit on every axis: what a restored position must be.
inline bool InWorld(const Vector3& v) {
  for (int i = 0; i < 3; ++i)
    if (!(v[i] >= -kWorldLimit && v[i] <= kWorldLimit)) return false;  // NaN fails too
  return true;
}

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
// From the stored order x, y, z, w.
inline Quaternion QuaternionXYZW(float x, float y, float z, float w) { return Quaternion(w, x, y, z); }

// Equality as the game compares vectors: squared distance below 1e-10.
bool Equal(const Vector3& a, const Vector3& b);
bool Equal(const Vector2& a, const Vector2& b);
// Float comparison with a tolerance relative to the magnitudes.
bool Approximately(float a, float b);

// A zero (or nearly zero) vector normalises to zero instead of NaN.
Vector3 Normalize(const Vector3& v);
Vector2 Normalize(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
// Angle between two directions in degrees, 0..180.
float Angle(const Vector3& from, const Vector3& to);

// Tests the minimum first, so crossed bounds give the minimum instead of undefined behaviour.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// Turns `a` toward `b` as directions by the share t (clamped to 0..1) of the angle between them
// while their lengths blend linearly. A zero vector has no direction, so with one the blend is
// linear. Opposite directions turn about the cross of `a` with up (with right when `a` points
// straight up or down).
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
// From `from` to `to` with an S-shaped ease: t clamped to 0..1, then 3t² - 2t³.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// Wraps t into 0..length.
float Repeat(float t, float length);

Quaternion FromEuler(const Vector3& degrees);
// Euler angles in degrees, each in 0..360.
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible;
// a zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace engine::math
