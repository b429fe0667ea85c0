/*
 * Computes the culling mask and the texture projection for a water surface's reflection. OnCreate
 * turns layer names into bit masks, which has to happen before a pass can leave any layer out.
 * Reflect then checks that a pass may run and stores both results in cullingMask and projMatrix;
 * ChangeWaterQuality picks the mask by setting changeLayers.
 */
#include "locations/water/WaterReflection.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(WaterReflection);

bool WaterReflection::s_InsideRendering = false;

namespace {

// A layer outside 0 to 31, such as -1 for an unknown name, gives no bit; shifting by such an
// amount would be undefined in C++.
uint32_t Bit(int32_t layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace

void WaterReflection::Describe(engine::TypeDescription& t) {
  t.Field("m_DisablePixelLights", &WaterReflection::m_DisablePixelLights);
  t.Field("m_TextureSize", &WaterReflection::m_TextureSize);
  t.Field("m_ClipPlaneOffset", &WaterReflection::m_ClipPlaneOffset);
  t.Field("m_ReflectLayers", &WaterReflection::m_ReflectLayers);
  t.Field("changeLayers", &WaterReflection::changeLayers);
}

int32_t WaterReflection::NameToLayer(std::string_view name) {
  struct Named {
    std::string_view name;
    int32_t layer;
  };
  static constexpr std::array<Named, 4> kLayers{
      {{"Tree", 8}, {"Decoration", 9}, {"Enemy", 10}, {"SmallPart", 11}}};
  for (const Named& named : kLayers)
    if (named.name == name) return named.layer;
  return -1;
}

void WaterReflection::OnCreate() {
  tree = NameToLayer("Tree");
  decor = NameToLayer("Decoration");
  enemy = NameToLayer("Enemy");
  smallPart = NameToLayer("SmallPart");
  // Layers 9 and 11 give 0x200 | 0x800 = 0xA00.
  middleQualityLayer = Bit(decor) | Bit(smallPart);
  // The layers reflected at high quality are all of them: this mask only ever holds layer 0.
  highQualityLayer = (tree == 0 || decor == 0 || enemy == 0 || smallPart == 0) ? 1u : 0u;
}

// With every layer set in m_ReflectLayers, the middle mask leaves 0xFFFFF5FF. The high mask is 0
// for the layers named above, so m_ReflectLayers passes through whole.
uint32_t WaterReflection::ReflectionCullingMask() const {
  if (changeLayers) {
    engine::Report(engine::LogLevel::Info, "Middle quality");
    return m_ReflectLayers & ~middleQualityLayer;
  }
  engine::Report(engine::LogLevel::Info, "High quality");
  return m_ReflectLayers & ~highQualityLayer;
}

glm::mat4 WaterReflection::ProjectionMatrixFor(const engine::Camera& camera) const {
  const engine::Transform& eye = camera.transform();
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1), eye.Position()) * glm::mat4_cast(eye.Rotation());
  const glm::mat4 worldToCamera = glm::inverse(cameraToWorld);  // left-handed, as the projection
  // Maps the projected range -1 to 1 onto 0 to 1 for texture lookup: -1 * 0.5 + 0.5 = 0 and 1 *
  // 0.5 + 0.5 = 1.
  const glm::mat4 scaleOffset = glm::scale(glm::translate(glm::mat4(1), glm::vec3{0.5f}), glm::vec3{0.5f});
  const glm::vec3 scale = transform().LossyScale();
  const auto inverse = [](float s) { return s == 0 ? 1.0f : 1 / s; };  // a flattened water keeps its axis
  const glm::mat4 unscale =
      glm::scale(glm::mat4(1), glm::vec3{inverse(scale.x), inverse(scale.y), inverse(scale.z)});
  // Read from right to left: undo the water's scale, go to world space, then to the camera,
  // project, and shift into texture range. A water scaled by 4 on x is first multiplied by 0.25
  // there.
  return scaleOffset * camera.ProjectionMatrix() * worldToCamera * transform().LocalToWorld() * unscale;
}

bool WaterReflection::Reflect(const engine::Camera& camera) {
  const engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  // The flag is static, so a pass on one water also blocks a nested pass on another. A refused
  // pass leaves the results of the last one in place.
  if (!IsActiveAndEnabled() || renderer == nullptr || !renderer->Enabled() || s_InsideRendering) return false;
  s_InsideRendering = true;
  cullingMask = ReflectionCullingMask();
  projMatrix = ProjectionMatrixFor(camera);
  // The flag must be cleared before returning, or every later pass on any water would be refused.
  s_InsideRendering = false;
  return true;
}
