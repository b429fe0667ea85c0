#pragma once
// The water surface's planar reflection, as data: the settings, the layers left out of the
// reflection at each quality, and the projection the water's material samples the reflection
// with. Headless nothing is drawn; Reflect works out what one reflection pass for a camera
// would use.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Camera;
}

class WaterReflection : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The layers of the project the reflection knows by name ("Tree", "Decoration", "Enemy",
  // "SmallPart"); -1 for an unknown name.
  static int32_t NameToLayer(std::string_view name);

  void OnCreate() override;

  // The culling mask of the reflection camera: without decoration and small parts while
  // `changeLayers`, logging "Middle quality"; otherwise "High quality".
  uint32_t ReflectionCullingMask() const;
  // What the material gets as "_ProjMatrix" for that camera.
  glm::mat4 ProjectionMatrixFor(const engine::Camera& camera) const;
  // One reflection pass for the camera: nothing while the component or its renderer is off or
  // missing, or while a pass already runs. Answers whether it ran.
  bool Reflect(const engine::Camera& camera);

  bool m_DisablePixelLights = true;
  int32_t m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;
  uint32_t m_ReflectLayers = 0xFFFFFFFFu;
  int32_t tree = -1, decor = -1, enemy = -1, smallPart = -1;
  uint32_t middleQualityLayer = 0;
  uint32_t highQualityLayer = 0;
  bool changeLayers = false;

  // What the last pass used.
  uint32_t cullingMask = 0;
  glm::mat4 projMatrix{1};

 private:
  static bool s_InsideRendering;
};
