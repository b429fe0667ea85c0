/*
 * Answers geometric questions about spheres, capsules and boxes in world space, mostly by reducing
 * them to the distance from a point or segment to a simpler core. The factories fill the fields
 * their kind needs, and Bounds, Contains, RayShape and ShapesOverlap choose their method by that
 * kind. Distances are compared squared where possible, which spares square roots. Nothing is kept
 * between calls.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Compared mostly with squared lengths, where 1e-6 stands for a length of 0.001.
constexpr float kEpsilon = 1e-6f;

// Projects p on the line and clamps to the ends: for a = (0, 0, 0), b = (2, 0, 0) and p = (3, 1,
// 0), t is 6 / 4, clamped to 1, so b is returned. A segment too short to divide by counts as the
// point a.
glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  if (len2 < kEpsilon) return a;
  float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Squared distance between two segments (after Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDistance2(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                              const glm::vec3& q2) {
  glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  // Segments of almost no length are treated as points, which keeps a and e out of the divisions
  // below.
  if (a <= kEpsilon && e <= kEpsilon) return glm::dot(r, r);
  if (a <= kEpsilon) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kEpsilon) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments give a zero denominator; every s is then as good a start, so 0 is taken
      // and t follows from it.
      s = denom != 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped to an end, the s found before no longer belongs to it and is solved
      // again for that end point.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(diff, diff);
}

// Works in the box's own frame, where the nearest point is a clamp per axis. A point inside is its
// own nearest point, so BoxDistance2 gives about zero there.
glm::vec3 ClosestOnBox(const ColliderShape& box, const glm::vec3& p) {
  glm::vec3 local = glm::inverse(box.rotation) * (p - box.center);
  local = glm::clamp(local, -box.halfExtents, box.halfExtents);
  return box.center + box.rotation * local;
}

float BoxDistance2(const ColliderShape& box, const glm::vec3& p) {
  glm::vec3 d = p - ClosestOnBox(box, p);
  return glm::dot(d, d);
}

// The distance from a point moving along a segment to a convex box is convex in the segment
// parameter, so a ternary search finds its minimum.
float SegmentBoxDistance2(const glm::vec3& a, const glm::vec3& b, const ColliderShape& box) {
  float lo = 0, hi = 1;
  // Each pass keeps two thirds of the interval, so 40 passes leave about 1e-7 of the segment.
  for (int i = 0; i < 40; ++i) {
    float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (BoxDistance2(box, a + (b - a) * m1) <= BoxDistance2(box, a + (b - a) * m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  // The search only approaches the ends, so both are measured exactly as well.
  return std::min({BoxDistance2(box, a + (b - a) * lo), BoxDistance2(box, a), BoxDistance2(box, b)});
}

// Separating axis test: two boxes are apart exactly when their projections are apart on a face
// normal of either box or on a cross product of two edges, 15 axes in all. Cubes of half extent
// 0.5 with centres 1.2 apart along x are separated, as 1.2 > 0.5 + 0.5.
bool BoxesOverlap(const ColliderShape& p, const ColliderShape& q) {
  std::array<glm::vec3, 3> ap{p.rotation * glm::vec3(1, 0, 0), p.rotation * glm::vec3(0, 1, 0),
                              p.rotation * glm::vec3(0, 0, 1)};
  std::array<glm::vec3, 3> aq{q.rotation * glm::vec3(1, 0, 0), q.rotation * glm::vec3(0, 1, 0),
                              q.rotation * glm::vec3(0, 0, 1)};
  glm::vec3 t = q.center - p.center;
  auto separated = [&](const glm::vec3& axis) {
    // Nearly parallel edges give a cross product close to zero, which says nothing about
    // separation; the face normals cover that case. Other axes need no normalizing, since both
    // sides of the comparison scale alike.
    if (glm::dot(axis, axis) < kEpsilon) return false;
    float rp = 0, rq = 0;
    for (int i = 0; i < 3; ++i) {
      rp += p.halfExtents[i] * std::abs(glm::dot(ap[i], axis));
      rq += q.halfExtents[i] * std::abs(glm::dot(aq[i], axis));
    }
    return std::abs(glm::dot(t, axis)) > rp + rq;
  };
  for (const auto& axis : ap) {
    if (separated(axis)) return false;
  }
  for (const auto& axis : aq) {
    if (separated(axis)) return false;
  }
  for (const auto& u : ap) {
    for (const auto& v : aq) {
      if (separated(glm::cross(u, v))) return false;
    }
  }
  return true;
}

// Entry distance of a ray into a sphere, when the ray starts outside it.
std::optional<float> RaySphereEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
  // Solves the quadratic for a unit d. From (-5, 0, 0) along x towards a unit sphere at the
  // origin, b = -5 and cc = 24, so disc = 1 and t = 5 - 1 = 4. A negative t means the sphere lies
  // behind the start.
  glm::vec3 oc = o - c;
  float b = glm::dot(oc, d);
  float cc = glm::dot(oc, oc) - r * r;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace

ColliderShape ColliderShape::Sphere(const glm::vec3& c, float r) {
  ColliderShape s;
  s.kind = Kind::Sphere;
  s.center = c;
  s.radius = r;
  return s;
}

ColliderShape ColliderShape::Box(const glm::vec3& c, const glm::quat& q, const glm::vec3& half) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.center = c;
  s.rotation = q;
  // Half extents are kept non-negative, as the clamp in ClosestOnBox and the projections in
  // BoxesOverlap require.
  s.halfExtents = glm::abs(half);
  return s;
}

ColliderShape ColliderShape::Capsule(const glm::vec3& a, const glm::vec3& b, float r) {
  ColliderShape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = r;
  return s;
}

Aabb ColliderShape::Bounds() const {
  switch (kind) {
    case Kind::Sphere: return {center - glm::vec3(radius), center + glm::vec3(radius)};
    case Kind::Capsule: return {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
    case Kind::Box: {
      glm::mat3 m = glm::mat3_cast(rotation);
      glm::vec3 extent{0};
      // The columns of m are the box's axes in world space, and summing their absolute reach gives
      // the tightest bounds. A box of half extents 1 turned 45 degrees about y reaches about 1.41
      // along x and z.
      for (int i = 0; i < 3; ++i) extent += glm::abs(m[i]) * halfExtents[i];
      return {center - extent, center + extent};
    }
  }
  return {};
}

// The comparisons are strict, so a point on the surface is outside and a ray may start there and
// hit at distance 0.
bool ColliderShape::Contains(const glm::vec3& p) const {
  switch (kind) {
    case Kind::Sphere: return glm::dot(p - center, p - center) < radius * radius;
    case Kind::Capsule: {
      glm::vec3 d = p - ClosestOnSegment(p, a, b);
      return glm::dot(d, d) < radius * radius;
    }
    case Kind::Box: {
      glm::vec3 local = glm::abs(glm::inverse(rotation) * (p - center));
      return local.x < halfExtents.x && local.y < halfExtents.y && local.z < halfExtents.z;
    }
  }
  return false;
}

std::optional<ShapeHit> RayShape(const ColliderShape& s, const glm::vec3& o, const glm::vec3& d,
                                 float maxDistance) {
  if (s.Contains(o)) return std::nullopt;
  std::optional<ShapeHit> hit;
  switch (s.kind) {
    case ColliderShape::Kind::Sphere: {
      if (auto t = RaySphereEntry(o, d, s.center, s.radius)) {
        hit = ShapeHit{*t, glm::normalize(o + d * *t - s.center)};
      }
      break;
    }
    case ColliderShape::Kind::Capsule: {
      float best = std::numeric_limits<float>::infinity();
      // A capsule is two end spheres and a cylinder between them, and the nearest entry into any
      // of them is the entry into the whole.
      for (const glm::vec3& end : {s.a, s.b}) {
        if (auto t = RaySphereEntry(o, d, end, s.radius)) best = std::min(best, *t);
      }
      glm::vec3 ba = s.b - s.a, oa = o - s.a;
      float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
      float A = baba - bard * bard;
      // A ray along the capsule's axis never crosses the side, and a capsule without length has no
      // side; the end spheres settle both.
      if (A > kEpsilon && baba > kEpsilon) {
        float B = baba * glm::dot(d, oa) - baoa * bard;
        float C = baba * glm::dot(oa, oa) - baoa * baoa - s.radius * s.radius * baba;
        // The cylinder's quadratic is multiplied through by baba to avoid dividing. For a = (0, 0,
        // 0), b = (0, 2, 0), r = 0.5 and a ray from (-3, 1, 0) along x: A = 4, B = -12, C = 35, h
        // = 4 and t = 10 / 4 = 2.5.
        float h = B * B - A * C;
        if (h >= 0) {
          float t = (-B - std::sqrt(h)) / A;
          // y is the hit's place along the axis times baba, so between 0 and baba it lies on the
          // side and not on the endless cylinder beyond the caps.
          float y = baoa + t * bard;
          if (t >= 0 && y > 0 && y < baba) best = std::min(best, t);
        }
      }
      if (std::isfinite(best)) {
        glm::vec3 p = o + d * best;
        glm::vec3 n = p - ClosestOnSegment(p, s.a, s.b);
        // With a radius of zero the hit lies on the segment itself and has no outward direction,
        // so the normal faces back along the ray.
        hit = ShapeHit{best, glm::dot(n, n) > 0 ? glm::normalize(n) : -d};
      }
      break;
    }
    case ColliderShape::Kind::Box: {
      glm::quat inv = glm::inverse(s.rotation);
      glm::vec3 lo = inv * (o - s.center), ld = inv * d;
      // Slab test in the box's frame: the ray is inside from the last entry into a slab until the
      // first exit from one, and the axis entered last supplies the normal. With half extents 1, a
      // ray from (-3, 0.5, 0) along x enters at 2, leaves at 4 and has the normal (-1, 0, 0).
      float tEnter = -std::numeric_limits<float>::infinity();
      float tExit = std::numeric_limits<float>::infinity();
      int axis = -1;
      float sign = 0;
      bool missed = false;
      for (int i = 0; i < 3 && !missed; ++i) {
        // A ray parallel to a slab cannot cross its faces: it misses if it starts outside them,
        // otherwise this axis sets no limit.
        if (std::abs(ld[i]) < kEpsilon) {
          if (std::abs(lo[i]) > s.halfExtents[i]) missed = true;
          continue;
        }
        float t1 = (-s.halfExtents[i] - lo[i]) / ld[i];
        float t2 = (s.halfExtents[i] - lo[i]) / ld[i];
        if (std::min(t1, t2) > tEnter) {
          tEnter = std::min(t1, t2);
          axis = i;
          sign = ld[i] > 0 ? -1.0f : 1.0f;
        }
        tExit = std::min(tExit, std::max(t1, t2));
      }
      if (tEnter > tExit) missed = true;
      if (!missed && axis >= 0 && tEnter >= 0) {
        glm::vec3 n{0};
        n[axis] = sign;
        hit = ShapeHit{tEnter, s.rotation * n};
      }
      break;
    }
  }
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

bool ShapesOverlap(const ColliderShape& p, const ColliderShape& q) {
  using K = ColliderShape::Kind;
  // Mixed pairs are put in the order sphere, capsule, box, which takes at most one swap and leaves
  // each combination a single branch below.
  if (p.kind == K::Box && q.kind != K::Box) return ShapesOverlap(q, p);
  if (p.kind == K::Capsule && q.kind == K::Sphere) return ShapesOverlap(q, p);
  float reach = p.radius + q.radius;
  if (p.kind == K::Sphere) {
    switch (q.kind) {
      case K::Sphere: return glm::dot(p.center - q.center, p.center - q.center) <= reach * reach;
      case K::Capsule: {
        glm::vec3 d = p.center - ClosestOnSegment(p.center, q.a, q.b);
        return glm::dot(d, d) <= reach * reach;
      }
      case K::Box: return BoxDistance2(q, p.center) <= p.radius * p.radius;
    }
  }
  if (p.kind == K::Capsule) {
    if (q.kind == K::Capsule) return SegmentSegmentDistance2(p.a, p.b, q.a, q.b) <= reach * reach;
    return SegmentBoxDistance2(p.a, p.b, q) <= p.radius * p.radius;  // q is a box
  }
  return BoxesOverlap(p, q);
}

}  // namespace engine
