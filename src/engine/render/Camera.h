#pragma once
// A camera: perspective or orthographic projection looking along its object's forward (+z,
// left-handed), a culling mask of layers and a depth. Viewport points run 0..1 from the
// bottom-left corner with z the distance in front of the camera; screen points are viewport
// points scaled by the screen size.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Ray.h"
#include "engine/render/Shader.h"

namespace engine {

class Camera : public Component {
 public:
  static void Describe(TypeDescription& t);

  // The first active, enabled camera tagged "MainCamera" of the current engine, or null. The
  // engine keeps its active cameras in creation order, so this searches only them.
  static Camera* Main();

  void OnActivate() override;
  void OnDeactivate() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;
  int32_t cullingMask = -1;  // every layer
  float depth = 0;
  // While set, objects are drawn with this shader instead of their own; with a tag, only those
  // whose shader carries that tag (the others are not drawn).
  ShaderPtr replacementShader;
  std::string replacementTag;

  void SetReplacementShader(ShaderPtr shader, std::string tag) {
    replacementShader = std::move(shader);
    replacementTag = std::move(tag);
  }
  void ResetReplacementShader() {
    replacementShader.reset();
    replacementTag.clear();
  }

  // Width over height of the screen.
  float Aspect() const;
  bool SeesLayer(int32_t layer) const;

  glm::mat4 ProjectionMatrix() const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  glm::vec2 ScreenSize() const;
  // Half extents of the view at distance 1 (perspective) or of the view (orthographic).
  glm::vec2 HalfExtents() const;
};

}  // namespace engine
