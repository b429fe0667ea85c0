/*
 * Paints the 3D scene as flat shapes, with no depth buffer: each enabled component the camera may
 * see becomes one or more Shape records holding points already projected to the screen and a
 * closure that paints them. Draw chooses the camera, wraps it in a Projector and hands both to the
 * Add functions, which append to one shared vector. That vector is then sorted from far to near
 * and its closures run in that order, so nearer shapes cover farther ones. Projection happens
 * while collecting and painting only after the sort, so whatever a closure refers to must live
 * until Draw returns.
 */
#include "frontend/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Painter.h"
#include "frontend/UiTreeDrawer.h"

namespace frontend {
namespace {

constexpr glm::vec4 kColliderColor{0.55f, 0.57f, 0.6f, 1};
constexpr glm::vec4 kTriggerColor{0.9f, 0.8f, 0.2f, 0.6f};
constexpr glm::vec4 kBodyColor{0.85f, 0.6f, 0.3f, 1};
constexpr glm::vec4 kFacingColor{0.1f, 0.1f, 0.1f, 1};
constexpr glm::vec4 kParticleColor{1, 0.9f, 0.6f, 0.9f};
constexpr glm::vec4 kMarkBack{0.08f, 0.09f, 0.1f, 0.8f};
constexpr glm::vec4 kMarkEdge{1, 0.85f, 0.3f, 1};
constexpr float kMarkPixels = 30;  // half the side of a mark's picture
// A character lying down (dead) keeps this share of its colour.
constexpr float kDownShade = 0.5f;
// Points round a round shape's rings.
constexpr int kRingPoints = 12;
// Not quite unit length, so Shade normalizes it before use.
constexpr glm::vec3 kLightDirection{0.3f, 0.9f, -0.3f};  // towards the light
// Upper bound on the dots drawn for one particle system, whatever its particle count.
constexpr int kMaxParticlePoints = 64;
constexpr float kLineWidth = 3;
// A world text of size 0 takes this size; ten of it make a world unit at character size 1.
constexpr int kTextMeshFont = 13;
// Worked through: size 20 at character size 0.5 and scale 1 gives 20 * 0.5 * 0.1 = 1 world unit of
// height.
constexpr float kTextMeshUnitsPerFont = 0.1f;
// In pixels. Text that would come out below the first is left out; text above the second is drawn
// at the second.
constexpr float kSmallestText = 4, kLargestText = 256;

// One thing to draw, at the depth of its farthest point so large floors go first.
struct Shape {
  // The main sort key; larger values are painted earlier. Marks use -1e30 to come last.
  float depth = 0;
  // Breaks ties between shapes whose farthest points are equally deep: the one whose nearest point
  // is farther goes first.
  float nearDepth = 0;
  // Runs once after sorting, with the points projected beforehand, so it must not depend on locals
  // of the function that added it.
  std::function<void(Painter&)> draw;
};

// Keeps a reference to the camera and a copy of its position and forward axis taken at
// construction, so it is good for one frame, and the camera must outlive it.
class Projector {
 public:
  explicit Projector(const engine::Camera& camera) : camera_(camera) {
    const engine::GameObject& o = camera.gameObject();
    position_ = o.transform().Position();
    forward_ = o.transform().Forward();
  }
  // Screen point and depth; false behind the camera or not a number.
  bool Project(const glm::vec3& world, glm::vec2& screen, float& depth) const {
    const glm::vec3 p = camera_.WorldToScreenPoint(world);
    // Keeping infinities and NaN out here also protects the depth sort, whose comparison would not
    // be a valid ordering with NaN in it.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    // A perspective projection divides by depth, so points short of the near plane would land
    // mirrored or far off the screen. An orthographic one does not divide and skips this test.
    if (!camera_.orthographic && p.z < camera_.nearClipPlane) return false;
    screen = {p.x, p.y};
    depth = p.z;
    return true;
  }
  // Whether a face with this outward normal through this point turns to the camera.
  bool Faces(const glm::vec3& point, const glm::vec3& normal) const {
    // Under perspective the direction to the camera differs from point to point; under an
    // orthographic camera it is the same everywhere. A face seen exactly edge-on gives a dot
    // product of 0 and counts as turned away.
    const glm::vec3 view = camera_.orthographic ? -forward_ : position_ - point;
    return glm::dot(view, normal) > 1e-6f;
  }
  const engine::Camera& camera() const { return camera_; }

 private:
  const engine::Camera& camera_;
  glm::vec3 position_{0}, forward_{0, 0, 1};
};

// Scales the colour between 0.55, for surfaces turned away from the light, and 1, for those facing
// it; a normal pointing straight up gets about 0.96. Alpha is kept. The normal may have any length
// except zero, which cannot be normalized.
glm::vec4 Shade(const glm::vec4& color, const glm::vec3& normal) {
  const float light =
      0.55f + 0.45f * std::max(0.0f, glm::dot(glm::normalize(normal), glm::normalize(kLightDirection)));
  return {color.r * light, color.g * light, color.b * light, color.a};
}

// A box: its visible faces, shaded by how they turn to the light.
bool AddBox(const Projector& view, const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& half,
            const glm::vec4& color, bool outlineOnly, std::vector<Shape>& shapes) {
  std::array<glm::vec3, 8> corners{};
  std::array<glm::vec2, 8> screen{};
  float farthest = -1e30f, nearest = 1e30f;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101)
    // is +x, -y, +z. The index table below relies on this numbering.
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[static_cast<size_t>(i)] = centre + rotation * (sign * half);
    float depth = 0;
    // Gives up before anything is appended, so a caller can retry with smaller boxes without
    // leaving a half-drawn one behind.
    if (!view.Project(corners[static_cast<size_t>(i)], screen[static_cast<size_t>(i)], depth)) return false;
    farthest = std::max(farthest, depth);
    nearest = std::min(nearest, depth);
  }
  // Faces as corner indexes in order round the face, with their outward axis.
  static constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
  // Same order as kFaces: face 1 uses corners 1, 3, 7 and 5, which all have bit 0 set, so its axis
  // is +x. Changing one table means changing the other.
  static constexpr std::array<glm::vec3, 6> kNormals{glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0),
                                                     glm::vec3(0, -1, 0), glm::vec3(0, 1, 0),
                                                     glm::vec3(0, 0, -1), glm::vec3(0, 0, 1)};
  struct Face {
    std::vector<glm::vec2> corners;
    glm::vec4 color;
  };
  std::vector<Face> faces;
  for (size_t f = 0; f < kFaces.size(); ++f) {
    const glm::vec3 normal = rotation * kNormals[f];
    const glm::vec3 middle = centre + rotation * (kNormals[f] * half);
    // An outline keeps all six faces so the box looks like a wire frame. A filled box drops those
    // turned away; the faces left of a convex body do not overlap on screen, so they need no
    // sorting among themselves.
    if (!outlineOnly && !view.Faces(middle, normal)) continue;
    Face face{{}, outlineOnly ? color : Shade(color, normal)};
    for (int index : kFaces[f]) face.corners.push_back(screen[static_cast<size_t>(index)]);
    faces.push_back(std::move(face));
  }
  shapes.push_back({farthest, nearest, [faces = std::move(faces), outlineOnly](Painter& p) {
                      for (const Face& face : faces) {
                        if (outlineOnly) {
                          for (size_t i = 0; i < face.corners.size(); ++i)
                            p.Line(face.corners[i], face.corners[(i + 1) % face.corners.size()], face.color);
                        } else {
                          p.FillPolygon(face.corners, face.color);
                        }
                      }
                    }});
  return true;
}

// The convex hull of screen points, corners in order (monotone chain).
std::vector<glm::vec2> Hull(std::vector<glm::vec2> points) {
  // The chain needs the points from left to right, with equal x ordered by y.
  std::sort(points.begin(), points.end(),
            [](const glm::vec2& a, const glm::vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  if (points.size() < 3) return points;
  auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    // Positive when o, a, b turn left, zero when they lie on one line. Popping on <= 0 therefore
    // also removes duplicates and points in the middle of an edge.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Room for both chains before the surplus is cut off at the end.
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  // First pass, left to right: builds the lower chain, dropping the last corner as long as the new
  // point would make it a right turn or a straight line.
  for (const glm::vec2& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Second pass, right to left, for the upper chain. `lower` stops it from popping corners that
  // the first pass has settled.
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The second pass ends on the starting point again, so the last entry is a repeat. The corners
  // of a unit square come out as (0,0), (1,0), (1,1), (0,1).
  hull.resize(k - 1);
  return hull;
}

// A ring of points round the local up axis at height `y`, `radius` across (unit space).
void Ring(float y, float radius, std::vector<glm::vec3>& out) {
  for (int i = 0; i < kRingPoints; ++i) {
    // Steps of 30 degrees from the +x axis. The last point is at 330 degrees, so the first is not
    // repeated.
    const float angle = 6.2831853f * static_cast<float>(i) / kRingPoints;
    out.emplace_back(std::cos(angle) * radius, y, std::sin(angle) * radius);
  }
}

// A round shape (cylinder, cone, sphere, capsule) filling the box of `half` extents round
// `centre`: its outline filled with its side's shade, the cap turned to the camera and a light
// patch on the round ones. False when part of it is behind the camera.
bool AddRound(const Projector& view, engine::MeshShape kind, const glm::vec3& centre,
              const glm::quat& rotation, const glm::vec3& half, const glm::vec4& color,
              std::vector<Shape>& shapes) {
  // Scaled by `half`, then rotated and moved to the centre when projected.
  std::vector<glm::vec3> body;  // unit space, -1..1 on every axis
  std::vector<glm::vec3> cap;
  glm::vec3 capNormal{0, 1, 0};
  const bool round = kind == engine::MeshShape::Sphere || kind == engine::MeshShape::Capsule;
  switch (kind) {
    case engine::MeshShape::Cylinder:
      Ring(-1, 1, body);
      Ring(1, 1, body);
      // The upper ring must be the second one added, since the cap is taken from the back half of
      // the list.
      cap.assign(body.begin() + kRingPoints, body.end());
      break;
    case engine::MeshShape::Cone:
      Ring(-1, 1, body);
      // The base has to be copied before the tip is appended, or the tip would become a corner of
      // the cap.
      cap = body;
      capNormal = {0, -1, 0};
      body.emplace_back(0, 1, 0);
      break;
    default: {
      // The capsule's ends are half spheres of the box's width; a sphere is all ends.
      const float ends = kind == engine::MeshShape::Capsule
                             ? std::clamp(1 - std::max(half.x, half.z) / std::max(half.y, 1e-4f), 0.0f, 1.0f)
                             : 0.0f;
      // Five rings from pole to pole. For a capsule with half extents (0.5, 1, 0.5), `ends` is 1 -
      // 0.5 / 1 = 0.5: band 1 lies at 0.5 + 0.707 * 0.5 = 0.85 with radius 0.71, band 2 at exactly
      // 1 with radius about 0. A capsule no taller than it is wide gets 0 and becomes a sphere.
      for (int band = -2; band <= 2; ++band) {
        const float angle = static_cast<float>(band) * 0.7853982f;  // 45 degrees apart
        const float lift = std::sin(angle) * (1 - ends);
        const float shift = band < 0 ? -ends : band > 0 ? ends : 0.0f;
        Ring(shift + lift, std::cos(angle), body);
        // The straight part of a capsule needs a full-width ring at both of its ends; without them
        // the hull would cut across from the middle to the domes.
        if (band == 0 && ends > 0) {
          Ring(-ends, 1, body);
          Ring(ends, 1, body);
        }
      }
      break;
    }
  }
  // Appends the projected points and widens the depth range. It stops at the first point that
  // cannot be projected, so after false the list may be partly filled.
  auto project = [&](const std::vector<glm::vec3>& local, std::vector<glm::vec2>& screen, float& farthest,
                     float& nearest) {
    for (const glm::vec3& p : local) {
      glm::vec2 s;
      float depth = 0;
      if (!view.Project(centre + rotation * (p * half), s, depth)) return false;
      screen.push_back(s);
      farthest = std::max(farthest, depth);
      nearest = std::min(nearest, depth);
    }
    return true;
  };
  std::vector<glm::vec2> outline, top;
  float farthest = -1e30f, nearest = 1e30f;
  if (!project(body, outline, farthest, nearest)) return false;
  // These solids are convex, so the hull of their projected points is their silhouette from any
  // side, and no separate faces are needed.
  outline = Hull(std::move(outline));
  const glm::vec3 up = rotation * capNormal;
  // The cap's centre lies half the height along its normal: the top of a cylinder, the base of a
  // cone.
  if (!cap.empty() && view.Faces(centre + up * half.y, up)) {
    // The cap's points are among the body's, whose depths are already counted.
    float ignoredFar = 0, ignoredNear = 0;
    if (!project(cap, top, ignoredFar, ignoredNear)) top.clear();
  }
  std::vector<glm::vec2> light;
  if (round) {
    // A patch of the shape's surface facing the light.
    std::vector<glm::vec3> patch;
    // The light direction is turned into the shape's own axes, because the patch is rotated with
    // the body later. Shrinking the body to 0.45 and shifting it by 0.35 keeps the patch inside:
    // on a sphere it reaches 0.8 of the radius at most.
    const glm::vec3 towards = glm::normalize(glm::inverse(rotation) * kLightDirection) * 0.35f;
    for (const glm::vec3& p : body) patch.push_back(p * 0.45f + towards);
    float ignoredFar = 0, ignoredNear = 0;
    if (project(patch, light, ignoredFar, ignoredNear)) light = Hull(std::move(light));
  }
  const glm::vec3 side = view.camera().gameObject().transform().Right();
  // The whole side gets one shade, from a made-up normal pointing to the camera's left and a
  // little up. With the camera's right axis at -x the factor is about 0.8, with it at +x it is
  // 0.55, so the tone changes as the camera turns.
  const glm::vec4 sideColor = Shade(color, -side + glm::vec3(0, 0.3f, 0));
  const glm::vec4 capColor = Shade(color, up);
  const glm::vec4 lightColor = Shade(color, kLightDirection);
  const glm::vec4 edgeColor{color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, color.a};
  // The order matters: the silhouette first, then cap and light patch on top, and the dark edge
  // last so neither covers it.
  shapes.push_back({farthest, nearest, [=](Painter& p) {
                      p.FillPolygon(outline, sideColor);
                      if (!top.empty()) p.FillPolygon(top, capColor);
                      if (!light.empty()) p.FillPolygon(light, lightColor);
                      for (size_t i = 0; i < outline.size(); ++i)
                        p.Line(outline[i], outline[(i + 1) % outline.size()], edgeColor);
                    }});
  return true;
}

// A box; one reaching behind the camera (a large floor) is drawn as the quarters that do not,
// split along its two widest sides, down to a sixty-fourth of it.
void AddPlainBox(const Projector& view, const glm::vec3& centre, const glm::quat& rotation,
                 const glm::vec3& half, const glm::vec4& color, std::vector<Shape>& shapes, int splits = 3) {
  // The whole box is tried first, even with no splits left. Pieces that still reach behind the
  // camera after the third split (4 * 4 * 4 = 64) are dropped.
  if (AddBox(view, centre, rotation, half, color, false, shapes) || splits == 0) return;
  // The thinnest side stays whole.
  int thin = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (half[axis] < half[thin]) thin = axis;
  // For half extents (10, 0.5, 10) the thin axis is y, the pieces measure (5, 0.5, 5) and their
  // centres sit at x and z of plus or minus 5.
  glm::vec3 quarter = half * 0.5f;
  quarter[thin] = half[thin];
  for (int i = 0; i < 4; ++i) {
    glm::vec3 offset(0);
    int bit = 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (axis == thin) continue;
      // `bit` advances only on the two split axes, so the four values of i give the four sign
      // pairs whichever axis is thin.
      offset[axis] = ((i >> bit++) & 1) != 0 ? quarter[axis] : -quarter[axis];
    }
    // The offset is along the box's own axes and must be rotated. Every piece is added as a shape
    // with its own depth, so a big floor is also sorted more finely.
    AddPlainBox(view, centre + rotation * offset, rotation, quarter, color, shapes, splits - 1);
  }
}

// Any plain shape filling the box of `half` extents round `centre`.
void AddSolid(const Projector& view, engine::MeshShape kind, const glm::vec3& centre,
              const glm::quat& rotation, const glm::vec3& half, const glm::vec4& color,
              std::vector<Shape>& shapes) {
  // Only boxes are split when they reach behind the camera; a round shape that does so is left out
  // whole. Kinds not listed here are drawn as boxes.
  switch (kind) {
    case engine::MeshShape::Cylinder:
    case engine::MeshShape::Cone:
    case engine::MeshShape::Sphere:
    case engine::MeshShape::Capsule: AddRound(view, kind, centre, rotation, half, color, shapes); return;
    default: AddPlainBox(view, centre, rotation, half, color, shapes);
  }
}

// A disc of `radius` world units lying flat around `centre`, seen by the camera.
void AddDisc(const Projector& view, const glm::vec3& centre, float radius, const glm::vec4& color,
             bool outlineOnly, std::vector<Shape>& shapes) {
  glm::vec2 middle, edge;
  float depth = 0, ignored = 0;
  if (!view.Project(centre, middle, depth)) return;
  // A point moved along the camera's right axis stays at the same depth, so its distance on screen
  // gives the radius in pixels without foreshortening.
  const glm::vec3 side = view.camera().gameObject().transform().Right();
  if (!view.Project(centre + side * radius, edge, ignored)) return;
  const float pixels = glm::length(edge - middle);
  shapes.push_back({depth, depth, [=](Painter& p) {
                      if (outlineOnly) {
                        // The outline is the square around the disc, which tells it apart from the
                        // filled form.
                        p.OutlineRect({middle.x - pixels, middle.y - pixels, pixels * 2, pixels * 2}, color);
                      } else {
                        p.Disc(middle, pixels, color);
                      }
                    }});
}

// A character without a shape of its own: a disc round its feet and a line to where it faces.
void AddBody(const Projector& view, const engine::GameObject& object, float radius,
             std::vector<Shape>& shapes) {
  const glm::vec3 at = object.transform().Position();
  glm::vec3 facing = object.transform().Forward();
  facing.y = 0;
  // Looking straight up or down leaves nothing horizontal to normalize, so the +z axis stands in;
  // otherwise the direction would become NaN.
  if (glm::length(facing) < 1e-4f) facing = {0, 0, 1};
  facing = glm::normalize(facing);
  glm::vec2 middle, nose, edge;
  float depth = 0, ignored = 0;
  if (!view.Project(at, middle, depth) || !view.Project(at + facing * radius * 1.6f, nose, ignored)) return;
  const glm::vec3 side = view.camera().gameObject().transform().Right();
  if (!view.Project(at + side * radius, edge, ignored)) return;
  // At least two pixels, so a distant character does not vanish.
  const float pixels = std::max(2.0f, glm::length(edge - middle));
  // Bodies stand on what is under them.
  shapes.push_back({depth - 1e-3f, depth - 1e-3f, [=](Painter& p) {
                      p.Disc(middle, pixels, kBodyColor);
                      // A normal pointing down gets the lowest light, so the inner disc has 0.55
                      // of the body's colour.
                      p.Disc(middle, pixels * 0.45f, Shade(kBodyColor, {0, -1, 0}));
                      p.ThickLine(middle, nose, kLineWidth, kFacingColor);
                    }});
}

// A character with a shape: the shape standing on its feet as tall and wide as the character
// (lying along where it faces when `down`), and a nose at head height towards where it faces.
void AddFigure(const Projector& view, const engine::GameObject& object, const engine::Renderer& renderer,
               float radius, float height, bool down, std::vector<Shape>& shapes) {
  const engine::Transform& t = object.transform();
  const glm::vec3 at = t.Position();
  glm::vec3 facing = t.Forward();
  facing.y = 0;
  if (glm::length(facing) < 1e-4f) facing = {0, 0, 1};
  facing = glm::normalize(facing);
  const glm::quat upright = engine::math::LookRotation(facing);
  // Never lower than its own radius: height 0.6 with radius 0.5 gives a half height of 0.5, not
  // 0.3.
  const glm::vec3 half{radius, std::max(height * 0.5f, radius), radius};
  const engine::MaterialPtr& m = renderer.SharedMaterial();
  glm::vec4 color = m ? m->color : glm::vec4(1);
  if (down) {
    color = {color.r * kDownShade, color.g * kDownShade, color.b * kDownShade, color.a};
    // The quarter turn about x is applied first and tips the long axis level; `upright` then
    // points it where the character faces.
    const glm::quat lying = upright * engine::math::AngleAxis(90, {1, 0, 0});
    // Raised by the radius so it rests on the ground, and moved forward by half its length so one
    // end stays at the character's position.
    AddSolid(view, renderer.shape, at + glm::vec3(0, radius, 0) + facing * half.y, lying, half, color,
             shapes);
    return;
  }
  const size_t first = shapes.size();
  AddSolid(view, renderer.shape, at + glm::vec3(0, half.y, 0), upright, half, color, shapes);
  // Nothing was added when the shape could not be projected. Without this check shapes.back()
  // would be another object's shape, or invalid on an empty list.
  if (shapes.size() == first) return;
  glm::vec2 head, nose;
  float depth = 0, ignored = 0;
  const glm::vec3 headAt = at + glm::vec3(0, height * 0.8f, 0);
  if (!view.Project(headAt + facing * radius * 0.5f, head, depth) ||
      !view.Project(headAt + facing * radius * 1.5f, nose, ignored))
    return;
  // The nose is drawn with the body, over it.
  Shape& body = shapes.back();
  // Wrapping the old closure instead of adding a second shape keeps the two together through the
  // sort. If a box was split, the last piece carries the nose.
  body.draw = [drawBody = std::move(body.draw), head, nose](Painter& p) {
    drawBody(p);
    p.ThickLine(head, nose, kLineWidth * 1.5f, kFacingColor);
  };
}

// The renderer that stands for a character's body: the first enabled plain one on its object.
const engine::Renderer* FigureOf(const engine::GameObject& object) {
  for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) {
    // Lines and sprites have drawing functions of their own, and skinned meshes are not drawn, so
    // none of them can be the figure.
    if (!renderer->Enabled() || dynamic_cast<engine::LineRenderer*>(renderer) != nullptr ||
        dynamic_cast<engine::SpriteRenderer*>(renderer) != nullptr ||
        dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) != nullptr)
      continue;
    return renderer;
  }
  return nullptr;
}

// Where a plain renderer's shape goes: the box of its object's first solid collider, else a unit
// cube's place under its object's transform.
void AddMesh(const Projector& view, const engine::GameObject& object, const engine::Renderer& renderer,
             std::vector<Shape>& shapes) {
  const engine::MaterialPtr& m = renderer.SharedMaterial();
  const glm::vec4 color = m ? m->color : glm::vec4(1);
  const engine::Collider* fill = nullptr;
  for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (collider->Enabled() && !collider->isTrigger) {
      fill = collider;
      break;
    }
  }
  const engine::Transform& t = object.transform();
  if (fill == nullptr) {
    // A unit cube has half extents of 0.5 at scale 1. The absolute value keeps the extents
    // positive under a mirrored scale.
    AddSolid(view, renderer.shape, t.Position(), t.Rotation(), glm::abs(t.LossyScale()) * 0.5f, color,
             shapes);
    return;
  }
  const engine::ColliderShape shape = fill->WorldShape();
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box:
      AddSolid(view, renderer.shape, shape.center, shape.rotation, shape.halfExtents, color, shapes);
      break;
    case engine::ColliderShape::Kind::Sphere:
      AddSolid(view, renderer.shape, shape.center, t.Rotation(), glm::vec3(shape.radius), color, shapes);
      break;
    case engine::ColliderShape::Kind::Capsule: {
      // Half the distance between the end points plus one radius for the dome. Ends 1 apart with
      // radius 0.5 give 1, so the extents are (0.5, 1, 0.5).
      const float along = glm::length(shape.b - shape.a) * 0.5f + shape.radius;
      AddSolid(view, renderer.shape, (shape.a + shape.b) * 0.5f, t.Rotation(),
               {shape.radius, along, shape.radius}, color, shapes);
      break;
    }
  }
}

// A mark: its picture on a dark disc with a bright edge, the same size wherever it stands, and
// drawn over everything of the world.
void AddMark(const Projector& view, const std::filesystem::path& root, const WorldMark& mark,
             std::vector<Shape>& shapes) {
  glm::vec2 at;
  float depth = 0;
  if (!mark.sprite || !view.Project(mark.position, at, depth)) return;
  shapes.push_back(
      {-1e30f, -1e30f, [at, root, sprite = mark.sprite](Painter& p) {
         // Radius 37.5 pixels under one of 33 leaves an edge 4.5 pixels wide.
         p.Disc(at, kMarkPixels * 1.25f, kMarkEdge);
         p.Disc(at, kMarkPixels * 1.1f, kMarkBack);
         const engine::Rect box{at.x - kMarkPixels, at.y - kMarkPixels, kMarkPixels * 2, kMarkPixels * 2};
         p.Picture(root, *sprite, box, glm::vec4(1));
       }});
}

// Draw falls back on this for objects that show nothing else. Triggers are outlined so they do not
// hide what is inside them; spheres and capsules become discs, a capsule at its midpoint without
// its height.
void AddCollider(const Projector& view, const engine::Collider& collider, std::vector<Shape>& shapes) {
  const engine::ColliderShape shape = collider.WorldShape();
  const glm::vec4 color = collider.isTrigger ? kTriggerColor : kColliderColor;
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box:
      if (collider.isTrigger) {
        AddBox(view, shape.center, shape.rotation, shape.halfExtents, color, true, shapes);
      } else {
        AddPlainBox(view, shape.center, shape.rotation, shape.halfExtents, color, shapes);
      }
      break;
    case engine::ColliderShape::Kind::Sphere:
      AddDisc(view, shape.center, shape.radius, color, collider.isTrigger, shapes);
      break;
    case engine::ColliderShape::Kind::Capsule:
      AddDisc(view, (shape.a + shape.b) * 0.5f, shape.radius, color, collider.isTrigger, shapes);
      break;
  }
}

void AddLine(const Projector& view, const engine::LineRenderer& line, std::vector<Shape>& shapes) {
  const auto& points = line.Positions();
  // Besides having nothing to draw, a single point would make `last` zero and the colour blend
  // below a division by zero.
  if (points.size() < 2) return;
  std::vector<glm::vec2> screen;
  float farthest = -1e30f;
  const engine::Transform& t = line.gameObject().transform();
  for (const glm::vec3& point : points) {
    glm::vec2 s;
    float depth = 0;
    const glm::vec3 world = line.useWorldSpace ? point : t.TransformPoint(point);
    // One point that cannot be projected drops the whole line.
    if (!view.Project(world, s, depth)) return;
    screen.push_back(s);
    farthest = std::max(farthest, depth);
  }
  glm::vec4 start = line.startColor, end = line.endColor;
  if (const engine::MaterialPtr& m = line.SharedMaterial()) {
    start *= m->color;
    end *= m->color;
  }
  shapes.push_back({farthest, farthest, [screen = std::move(screen), start, end](Painter& p) {
                      // Each segment has one colour, that of its first point: with three points
                      // the two segments take 0 and 0.5 of the way from start to end.
                      const float last = static_cast<float>(screen.size() - 1);
                      for (size_t i = 0; i + 1 < screen.size(); ++i)
                        p.ThickLine(screen[i], screen[i + 1], kLineWidth,
                                    glm::mix(start, end, static_cast<float>(i) / last));
                    }});
}

void AddSprite(const Projector& view, const engine::SpriteRenderer& sprite, const std::filesystem::path& root,
               std::vector<Shape>& shapes) {
  const engine::Transform& t = sprite.gameObject().transform();
  const glm::vec3 at = t.Position();
  const glm::vec3 scale = glm::abs(t.LossyScale());
  glm::vec2 middle, edge;
  float depth = 0, ignored = 0;
  if (!view.Project(at, middle, depth)) return;
  const glm::vec3 side = view.camera().gameObject().transform().Right();
  // The half width in pixels comes from the x scale alone and is used for both sides of a square
  // box. The small minimum keeps a zero scale from collapsing it.
  if (!view.Project(at + side * 0.5f * std::max(scale.x, 1e-3f), edge, ignored)) return;
  const float half = glm::length(edge - middle);
  glm::vec4 color = sprite.color;
  if (const engine::MaterialPtr& m = sprite.SharedMaterial()) color *= m->color;
  // The path is copied into the closure, so painting does not touch the component again.
  const std::string path = sprite.sprite ? sprite.sprite->path : std::string();
  shapes.push_back({depth, depth, [=](Painter& p) {
                      const engine::Rect box{middle.x - half, middle.y - half, half * 2, half * 2};
                      // Without a path, or when the picture cannot be drawn, a disc in the same
                      // colour and size takes its place.
                      if (path.empty() || !p.Picture(root, path, box, color)) p.Disc(middle, half, color);
                    }});
}

void AddParticles(const Projector& view, const engine::ParticleSystem& particles,
                  std::vector<Shape>& shapes) {
  const int count = std::min(particles.ParticleCount(), kMaxParticlePoints);
  if (count <= 0) return;
  const engine::Transform& t = particles.gameObject().transform();
  const glm::vec3 at = t.Position();
  const float spread = 0.5f * std::max(0.2f, std::abs(t.LossyScale().x));
  std::vector<glm::vec2> points;
  float depth = 0;
  for (int i = 0; i < count; ++i) {
    // A fixed scatter: the engine keeps counts, not particle positions.
    const float angle = static_cast<float>(i) * 2.39996f;
    // The square root spreads the dots evenly over the area instead of crowding the centre: four
    // particles lie at 0.35, 0.61, 0.79 and 0.94 of the spread.
    const float distance = spread * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const glm::vec3 world =
        at + glm::vec3(std::cos(angle) * distance, 0.3f * static_cast<float>(i % 4) * spread,
                       std::sin(angle) * distance);
    glm::vec2 s;
    // Unlike a line, a cloud loses only the dots that cannot be projected.
    if (view.Project(world, s, depth)) points.push_back(s);
  }
  shapes.push_back({depth, depth, [points = std::move(points)](Painter& p) {
                      for (const glm::vec2& s : points) p.Point(s, kParticleColor);
                    }});
}

// A world text: its lines placed by its anchor at its object, as tall as its size makes them
// where it stands. Sizes go in steps of two pixels so a moving camera does not open a font for
// every pixel.
void AddTextMesh(const Projector& view, const engine::TextMesh& mesh, glm::vec2 screenSize,
                 std::vector<Shape>& shapes) {
  const engine::Transform& t = mesh.gameObject().transform();
  const float units = static_cast<float>(mesh.fontSize > 0 ? mesh.fontSize : kTextMeshFont) *
                      mesh.characterSize * kTextMeshUnitsPerFont * std::abs(t.LossyScale().y);
  glm::vec2 at, top;
  float depth = 0, ignored = 0;
  if (mesh.text.empty() || !view.Project(t.Position(), at, depth)) return;
  const glm::vec3 up = view.camera().gameObject().transform().Up();
  if (!view.Project(t.Position() + up * units, top, ignored)) return;
  // Halving, rounding and doubling gives even sizes: 13.4 becomes 6.7, then 7, then 14.
  const float pixels = std::round(glm::length(top - at) * 0.5f) * 2;
  // Written as a negated comparison so NaN is rejected too, before the conversion to int.
  if (!(pixels >= kSmallestText)) return;
  const int fontSize = static_cast<int>(std::min(pixels, kLargestText));
  const int anchor = std::clamp(static_cast<int>(mesh.anchor), 0, 8);
  // Anchors run row by row, three to a row: anchor 5 is column 2, row 1, giving factors 1 and 0.5.
  const int columnIndex = anchor % 3, rowIndex = anchor / 3;
  const float column = static_cast<float>(columnIndex) * 0.5f, row = static_cast<float>(rowIndex) * 0.5f;
  // A box far larger than any text, with the anchor's point of it at the object.
  const glm::vec2 box = screenSize * 2.0f;
  // Anchor 4 centres the box on the object; anchor 0 puts its left edge there and lets it extend
  // from at.y - box.y up to at.y.
  const engine::Rect rect{at.x - box.x * column, at.y - box.y * (1 - row), box.x, box.y};
  shapes.push_back({depth, depth,
                    [rect, fontSize, anchor = mesh.anchor, text = mesh.text, color = mesh.color](Painter& p) {
                      p.Text(text, rect, fontSize, anchor, color, false);
                    }});
}

// A canvas standing in the world: its rectangles on the plane of its object (the canvas's pivot
// at the object), drawn where the camera sees their corners, at the depth of the canvas.
void AddWorldCanvas(const Projector& view, engine::Engine& engine, const engine::Canvas& canvas,
                    std::vector<Shape>& shapes) {
  const engine::Transform& plane = canvas.gameObject().transform();
  const auto* own = canvas.gameObject().GetComponent<engine::RectTransform>();
  if (own == nullptr) return;
  glm::vec2 middle;
  float depth = 0;
  if (!view.Project(plane.Position(), middle, depth)) return;
  // Subtracted from every corner below, so this point of the canvas lands on the object's origin
  // in the world.
  const glm::vec2 pivot = own->anchoredPosition;
  const engine::GameObject* root = &canvas.gameObject();
  // Holds references to the projector, the engine and the transform, so it is valid only while
  // Draw is running. The whole tree is one shape: its elements keep their child order and are not
  // sorted against the world one by one.
  shapes.push_back({depth, depth, [&view, &engine, &plane, pivot, root](Painter& p) {
                      auto place = [&view, &plane, pivot](const engine::Rect& r, engine::Rect& screen) {
                        glm::vec2 lo(1e30f), hi(-1e30f);
                        for (int i = 0; i < 4; ++i) {
                          const glm::vec2 corner((i & 1) ? r.x + r.width : r.x,
                                                 (i & 2) ? r.y + r.height : r.y);
                          glm::vec2 s;
                          float d = 0;
                          // One corner that cannot be projected hides the whole rectangle, which
                          // the tree drawer learns from the false.
                          if (!view.Project(plane.TransformPoint(glm::vec3(corner - pivot, 0)), s, d))
                            return false;
                          lo = glm::min(lo, s);
                          hi = glm::max(hi, s);
                        }
                        // The upright box round the four projected corners, so elements of a
                        // tilted canvas are drawn unrotated.
                        screen = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
                        return true;
                      };
                      UiTreeDrawer tree(p, engine, place);
                      tree.Walk(*root);
                    }});
}

}  // namespace

// The first enabled camera tagged MainCamera wins; otherwise the first enabled one found is used,
// and null is returned if there is none.
engine::Camera* WorldDrawer::ViewCamera(const engine::Engine& engine) {
  engine::Camera* any = nullptr;
  for (engine::Camera* camera : engine.FindObjectsOfType<engine::Camera>()) {
    if (!camera->Enabled()) continue;
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
    if (any == nullptr) any = camera;
  }
  return any;
}

void WorldDrawer::Draw(Painter& painter, engine::Engine& engine) {
  // Reset first, so a frame without a camera reports no shapes instead of the previous count.
  shapes_ = 0;
  engine::Camera* camera = ViewCamera(engine);
  if (camera == nullptr) return;
  const Projector view(*camera);
  const std::filesystem::path root = engine.Module<engine::Resources>().ContentRoot();
  std::vector<Shape> shapes;
  engine.ForEachObject(
      [&](engine::GameObject& object) {
        if (!camera->SeesLayer(object.Layer())) return;
        bool drawn = false;
        const auto* agent = object.GetComponent<engine::NavAgent>();
        const auto* capsule = object.GetComponent<engine::CapsuleCollider>();
        const engine::Renderer* figure = agent != nullptr ? FigureOf(object) : nullptr;
        for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) {
          // The figure is left to AddFigure below, which sizes it by the agent; drawing it here as
          // well would show the character twice.
          if (!renderer->Enabled() || renderer == figure) continue;
          // A skinned mesh is a character's skin: its figure stands for it.
          if (dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) != nullptr) continue;
          // Set before anything is projected, so an object whose renderer lies behind the camera
          // does not fall back to its colliders.
          drawn = true;
          if (auto* line = dynamic_cast<engine::LineRenderer*>(renderer)) {
            AddLine(view, *line, shapes);
          } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            AddSprite(view, *sprite, root, shapes);
          } else {
            AddMesh(view, object, *renderer, shapes);
          }
        }
        const float scale = std::abs(object.transform().LossyScale().x);
        if (figure != nullptr) {
          // Standing while it walks or holds its place; down once it does neither (dead).
          const auto* obstacle = object.GetComponent<engine::NavObstacle>();
          const bool down = !agent->Enabled() && (obstacle == nullptr || !obstacle->Enabled());
          AddFigure(view, object, *figure, agent->radius * scale,
                    agent->height * std::abs(object.transform().LossyScale().y), down, shapes);
          drawn = true;
        } else if (agent != nullptr && agent->Enabled()) {
          AddBody(view, object, agent->radius, shapes);
          drawn = true;
        } else if (capsule != nullptr && capsule->Enabled() && !capsule->isTrigger) {
          AddBody(view, object, capsule->radius * scale, shapes);
          drawn = true;
        }
        // Particles, texts and canvases are handled after this and do not count as drawn, so an
        // object with only those still shows its colliders.
        if (!drawn) {
          for (engine::Collider* collider : object.GetComponents<engine::Collider>())
            if (collider->Enabled()) AddCollider(view, *collider, shapes);
        }
        for (engine::ParticleSystem* particles : object.GetComponents<engine::ParticleSystem>())
          if (particles->Enabled() && particles->IsPlaying()) AddParticles(view, *particles, shapes);
        for (engine::TextMesh* text : object.GetComponents<engine::TextMesh>())
          if (text->Enabled()) AddTextMesh(view, *text, painter.ScreenSize(), shapes);
        // Nested canvases are left out here because the walk from their root canvas goes through
        // the whole subtree.
        if (const auto* canvas = object.GetComponent<engine::Canvas>();
            canvas != nullptr && canvas->Enabled() && canvas->IsRootCanvas() &&
            canvas->renderMode == engine::RenderMode::WorldSpace)
          AddWorldCanvas(view, engine, *canvas, shapes);
      },
      false);
  if (marks_) {
    for (const WorldMark& mark : marks_(engine)) AddMark(view, root, mark, shapes);
  }
  // The sort is stable, so shapes equal in both depths keep the order they were added in and do
  // not flicker between frames. A floor reaching to depth 40 is painted before a figure at 12 that
  // stands on it; marks, added last with equal depths, overlap in their list order.
  std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.nearDepth > b.nearDepth;
  });
  for (const Shape& shape : shapes) shape.draw(painter);
  shapes_ = shapes.size();
}

}  // namespace frontend
