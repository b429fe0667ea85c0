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
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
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
constexpr glm::vec3 kLightDirection{0.3f, 0.9f, -0.3f};  // towards the light
constexpr int kMaxParticlePoints = 64;
constexpr float kLineWidth = 3;
// A world text of size 0 takes this size; ten of it make a world unit at character size 1.
constexpr int kTextMeshFont = 13;
constexpr float kTextMeshUnitsPerFont = 0.1f;
constexpr float kSmallestText = 4, kLargestText = 256;

// One thing to draw, at the depth of its farthest point so large floors go first.
struct Shape {
  float depth = 0;
  float nearDepth = 0;
  std::function<void(Painter&)> draw;
};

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
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    if (!camera_.orthographic && p.z < camera_.nearClipPlane) return false;
    screen = {p.x, p.y};
    depth = p.z;
    return true;
  }
  // Whether a face with this outward normal through this point turns to the camera.
  bool Faces(const glm::vec3& point, const glm::vec3& normal) const {
    const glm::vec3 view = camera_.orthographic ? -forward_ : position_ - point;
    return glm::dot(view, normal) > 1e-6f;
  }
  const engine::Camera& camera() const { return camera_; }

 private:
  const engine::Camera& camera_;
  glm::vec3 position_{0}, forward_{0, 0, 1};
};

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
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[static_cast<size_t>(i)] = centre + rotation * (sign * half);
    float depth = 0;
    if (!view.Project(corners[static_cast<size_t>(i)], screen[static_cast<size_t>(i)], depth)) return false;
    farthest = std::max(farthest, depth);
    nearest = std::min(nearest, depth);
  }
  // Faces as corner indexes in order round the face, with their outward axis.
  static constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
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

// A disc of `radius` world units lying flat around `centre`, seen by the camera.
void AddDisc(const Projector& view, const glm::vec3& centre, float radius, const glm::vec4& color,
             bool outlineOnly, std::vector<Shape>& shapes) {
  glm::vec2 middle, edge;
  float depth = 0, ignored = 0;
  if (!view.Project(centre, middle, depth)) return;
  const glm::vec3 side = view.camera().gameObject().transform().Right();
  if (!view.Project(centre + side * radius, edge, ignored)) return;
  const float pixels = glm::length(edge - middle);
  shapes.push_back({depth, depth, [=](Painter& p) {
                      if (outlineOnly) {
                        p.OutlineRect({middle.x - pixels, middle.y - pixels, pixels * 2, pixels * 2}, color);
                      } else {
                        p.Disc(middle, pixels, color);
                      }
                    }});
}

// A character: its body as a disc round its feet and a line to where it faces.
void AddBody(const Projector& view, const engine::GameObject& object, float radius,
             std::vector<Shape>& shapes) {
  const glm::vec3 at = object.transform().Position();
  glm::vec3 facing = object.transform().Forward();
  facing.y = 0;
  if (glm::length(facing) < 1e-4f) facing = {0, 0, 1};
  facing = glm::normalize(facing);
  glm::vec2 middle, nose, edge;
  float depth = 0, ignored = 0;
  if (!view.Project(at, middle, depth) || !view.Project(at + facing * radius * 1.6f, nose, ignored)) return;
  const glm::vec3 side = view.camera().gameObject().transform().Right();
  if (!view.Project(at + side * radius, edge, ignored)) return;
  const float pixels = std::max(2.0f, glm::length(edge - middle));
  // Bodies stand on what is under them.
  shapes.push_back({depth - 1e-3f, depth - 1e-3f, [=](Painter& p) {
                      p.Disc(middle, pixels, kBodyColor);
                      p.Disc(middle, pixels * 0.45f, Shade(kBodyColor, {0, -1, 0}));
                      p.ThickLine(middle, nose, kLineWidth, kFacingColor);
                    }});
}

void AddCollider(const Projector& view, const engine::Collider& collider, std::vector<Shape>& shapes) {
  const engine::ColliderShape shape = collider.WorldShape();
  const glm::vec4 color = collider.isTrigger ? kTriggerColor : kColliderColor;
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box:
      AddBox(view, shape.center, shape.rotation, shape.halfExtents, color, collider.isTrigger, shapes);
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
  if (points.size() < 2) return;
  std::vector<glm::vec2> screen;
  float farthest = -1e30f;
  const engine::Transform& t = line.gameObject().transform();
  for (const glm::vec3& point : points) {
    glm::vec2 s;
    float depth = 0;
    const glm::vec3 world = line.useWorldSpace ? point : t.TransformPoint(point);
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
  if (!view.Project(at + side * 0.5f * std::max(scale.x, 1e-3f), edge, ignored)) return;
  const float half = glm::length(edge - middle);
  glm::vec4 color = sprite.color;
  if (const engine::MaterialPtr& m = sprite.SharedMaterial()) color *= m->color;
  const std::string path = sprite.sprite ? sprite.sprite->path : std::string();
  shapes.push_back({depth, depth, [=](Painter& p) {
                      const engine::Rect box{middle.x - half, middle.y - half, half * 2, half * 2};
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
    const float distance = spread * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const glm::vec3 world =
        at + glm::vec3(std::cos(angle) * distance, 0.3f * static_cast<float>(i % 4) * spread,
                       std::sin(angle) * distance);
    glm::vec2 s;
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
  const float pixels = std::round(glm::length(top - at) * 0.5f) * 2;
  if (!(pixels >= kSmallestText)) return;
  const int fontSize = static_cast<int>(std::min(pixels, kLargestText));
  const int anchor = std::clamp(static_cast<int>(mesh.anchor), 0, 8);
  const int columnIndex = anchor % 3, rowIndex = anchor / 3;
  const float column = static_cast<float>(columnIndex) * 0.5f, row = static_cast<float>(rowIndex) * 0.5f;
  // A box far larger than any text, with the anchor's point of it at the object.
  const glm::vec2 box = screenSize * 2.0f;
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
  const glm::vec2 pivot = own->anchoredPosition;
  const engine::GameObject* root = &canvas.gameObject();
  shapes.push_back({depth, depth, [&view, &engine, &plane, pivot, root](Painter& p) {
                      auto place = [&view, &plane, pivot](const engine::Rect& r, engine::Rect& screen) {
                        glm::vec2 lo(1e30f), hi(-1e30f);
                        for (int i = 0; i < 4; ++i) {
                          const glm::vec2 corner((i & 1) ? r.x + r.width : r.x,
                                                 (i & 2) ? r.y + r.height : r.y);
                          glm::vec2 s;
                          float d = 0;
                          if (!view.Project(plane.TransformPoint(glm::vec3(corner - pivot, 0)), s, d))
                            return false;
                          lo = glm::min(lo, s);
                          hi = glm::max(hi, s);
                        }
                        screen = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
                        return true;
                      };
                      UiTreeDrawer tree(p, engine, place);
                      tree.Walk(*root);
                    }});
}

}  // namespace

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
        for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) {
          if (!renderer->Enabled()) continue;
          drawn = true;
          if (auto* line = dynamic_cast<engine::LineRenderer*>(renderer)) {
            AddLine(view, *line, shapes);
          } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            AddSprite(view, *sprite, root, shapes);
          } else {
            const engine::Transform& t = object.transform();
            const engine::MaterialPtr& m = renderer->SharedMaterial();
            AddBox(view, t.Position(), t.Rotation(), glm::abs(t.LossyScale()) * 0.5f,
                   m ? m->color : glm::vec4(1), false, shapes);
          }
        }
        const auto* agent = object.GetComponent<engine::NavAgent>();
        const auto* capsule = object.GetComponent<engine::CapsuleCollider>();
        if (agent != nullptr && agent->Enabled()) {
          AddBody(view, object, agent->radius, shapes);
          drawn = true;
        } else if (capsule != nullptr && capsule->Enabled() && !capsule->isTrigger) {
          AddBody(view, object, capsule->radius * std::abs(object.transform().LossyScale().x), shapes);
          drawn = true;
        }
        if (!drawn) {
          for (engine::Collider* collider : object.GetComponents<engine::Collider>())
            if (collider->Enabled()) AddCollider(view, *collider, shapes);
        }
        for (engine::ParticleSystem* particles : object.GetComponents<engine::ParticleSystem>())
          if (particles->Enabled() && particles->IsPlaying()) AddParticles(view, *particles, shapes);
        for (engine::TextMesh* text : object.GetComponents<engine::TextMesh>())
          if (text->Enabled()) AddTextMesh(view, *text, painter.ScreenSize(), shapes);
        if (const auto* canvas = object.GetComponent<engine::Canvas>();
            canvas != nullptr && canvas->Enabled() && canvas->IsRootCanvas() &&
            canvas->renderMode == engine::RenderMode::WorldSpace)
          AddWorldCanvas(view, engine, *canvas, shapes);
      },
      false);
  std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.nearDepth > b.nearDepth;
  });
  for (const Shape& shape : shapes) shape.draw(painter);
  shapes_ = shapes.size();
}

}  // namespace frontend
