/*
 * Works out a renderer's world box from its transform, and gives it a material of its own on
 * demand.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

void Renderer::Describe(TypeDescription& t) {
  t.Field("material", &Renderer::shared_material_);
  t.Field("shape", &Renderer::shape);
}
ENGINE_REGISTER(Renderer);

engine::Bounds Renderer::Bounds() const {
  const Transform& t = gameObject().transform();
  const glm::mat3 rotation = glm::mat3_cast(t.Rotation());
  const glm::vec3 half = t.LossyScale() * 0.5f;
  engine::Bounds box;
  box.center = t.Position();
  // Each world axis gathers the projections of the three turned half sizes.
  for (int axis = 0; axis < 3; ++axis) {
    // The absolute values let opposite corners, and a negative scale, count alike. A unit cube
    // turned 45 degrees about y has x extent 0.354 + 0.354 = 0.707.
    box.extents[axis] = std::abs(rotation[0][axis] * half.x) + std::abs(rotation[1][axis] * half.y) +
                        std::abs(rotation[2][axis] * half.z);
  }
  return box;
}

Material& Renderer::material() {
  if (!shared_material_) {
    shared_material_ = std::make_shared<Material>();
  } else if (!own_) {
    shared_material_ = std::make_shared<Material>(*shared_material_);
    shared_material_->name += " (Instance)";
  }
  // Keeps the next call from copying again, so references handed out earlier still reach the
  // material in use.
  own_ = true;
  return *shared_material_;
}

}  // namespace engine
