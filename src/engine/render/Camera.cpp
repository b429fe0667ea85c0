/*
 * Converts points between world, viewport and screen space, builds rays and the projection matrix,
 * and finds the main camera. Activation and deactivation maintain a sorted per-engine list that
 * Main() walks. The projection matrix and the world-viewport conversions all take the view's size
 * from HalfExtents(), so they agree with each other. Screen conversions scale viewport points by
 * the current screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::Describe(TypeDescription& t) {
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("orthographic", &Camera::orthographic);
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("cullingMask", &Camera::cullingMask);
  t.Field("depth", &Camera::depth);
  t.Field("replacementShader", &Camera::replacementShader);
  t.Field("replacementTag", &Camera::replacementTag);
}
ENGINE_REGISTER(Camera);

namespace {
// The cameras of one engine that are active and enabled, in creation order.
struct ActiveCameras : EngineModule {
  explicit ActiveCameras(Engine&) {}
  std::vector<Camera*> cameras;
};
// Both binary searches below rely on the list being sorted by this order, so insertion and removal
// must use the same comparison.
bool CreatedEarlier(const Camera* a, const Camera* b) { return a->InstanceId() < b->InstanceId(); }
}  // namespace

void Camera::OnActivate() {
  auto& list = engine().Module<ActiveCameras>().cameras;
  auto at = std::lower_bound(list.begin(), list.end(), this, CreatedEarlier);
  // Inserting at the lower bound keeps the order, and the check stops a camera from being listed
  // twice.
  if (at == list.end() || *at != this) list.insert(at, this);
}

void Camera::OnDeactivate() {
  auto* active = engine().FindModule<ActiveCameras>();
  if (active == nullptr) return;
  auto at = std::lower_bound(active->cameras.begin(), active->cameras.end(), this, CreatedEarlier);
  if (at != active->cameras.end() && *at == this) active->cameras.erase(at);
}

Camera* Camera::Main() {
  Engine* e = Engine::Current();
  if (e == nullptr) return nullptr;
  if (e->Holding()) {
    // A scene still loading has cameras not yet activated: look at every object.
    for (Camera* camera : e->FindObjectsOfType<Camera>()) {
      // Enabled() is tested here because this search does not go through the list of activated
      // cameras.
      if (camera->Enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
  }
  auto* active = e->FindModule<ActiveCameras>();
  if (active == nullptr) return nullptr;
  for (Camera* camera : active->cameras) {
    if (camera->IsAlive() && camera->gameObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

glm::vec2 Camera::ScreenSize() const {
  Screen& screen = engine().Module<Screen>();
  return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Camera::Aspect() const {
  glm::vec2 size = ScreenSize();
  return size.x / size.y;
}

bool Camera::SeesLayer(int32_t layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers are
  // rejected first. A mask of 5 sees layers 0 and 2.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<uint32_t>(cullingMask) & (1u << layer)) != 0;
}

glm::vec2 Camera::HalfExtents() const {
  if (orthographic) return {orthographicSize * Aspect(), orthographicSize};
  // A 60 degree field of view gives tan(30°), about 0.577, as the half height at distance 1.
  float half_height = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  return {half_height * Aspect(), half_height};
}

glm::mat4 Camera::ProjectionMatrix() const {
  glm::vec2 half = HalfExtents();
  // glm indexes by column first, so m[3][2] is the z translation. Both branches map the near plane
  // to depth -1 and the far plane to +1 after the divide by w.
  glm::mat4 m(0.0f);
  const float n = nearClipPlane, f = farClipPlane;
  if (orthographic) {
    m[0][0] = 1 / half.x;
    m[1][1] = 1 / half.y;
    m[2][2] = 2 / (f - n);
    m[3][2] = -(f + n) / (f - n);
    m[3][3] = 1;
  } else {
    // Left-handed: +z in front maps to clip w = z.
    m[0][0] = 1 / half.x;
    m[1][1] = 1 / half.y;
    m[2][2] = (f + n) / (f - n);
    m[2][3] = 1;
    m[3][2] = -2 * f * n / (f - n);
  }
  return m;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const Transform& t = transform();
  // Only rotation and position are undone, so the object's scale does not affect the view.
  glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
  glm::vec2 half = HalfExtents();
  glm::vec2 ndc;
  if (orthographic) {
    ndc = {local.x / half.x, local.y / half.y};
  } else {
    // Points on the camera plane project to infinity; keep them finite.
    float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    ndc = {local.x / (z * half.x), local.y / (z * half.y)};
  }
  // z stays the signed distance along the camera's forward, negative behind it. In an orthographic
  // view with half width 10, a local x of 5 gives 0.5 and then viewport 0.75.
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  glm::vec2 size = ScreenSize();
  return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  glm::vec2 size = ScreenSize();
  return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  glm::vec2 half = HalfExtents();
  glm::vec2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
  // The perspective extents grow with viewport.z, which is depth along forward and not length
  // along the ray; at z 0 every viewport point lands on the camera's position.
  glm::vec3 local = orthographic
                        ? glm::vec3(ndc.x * half.x, ndc.y * half.y, viewport.z)
                        : glm::vec3(ndc.x * half.x * viewport.z, ndc.y * half.y * viewport.z, viewport.z);
  return transform().Position() + transform().Rotation() * local;
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  glm::vec3 on_near = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays are parallel and differ only in origin, while perspective rays fan out from
  // the camera's position.
  if (orthographic) return Ray{on_near, transform().Forward()};
  return Ray{on_near, math::Normalize(on_near - transform().Position())};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  glm::vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
