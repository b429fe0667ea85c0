#include "engine/render/Renderer.h"

namespace engine {

void Renderer::Describe(TypeDescription& t) { t.Field("material", &Renderer::shared_material_); }
ENGINE_REGISTER(Renderer);

Material& Renderer::material() {
  if (!shared_material_) {
    shared_material_ = std::make_shared<Material>();
  } else if (!own_) {
    shared_material_ = std::make_shared<Material>(*shared_material_);
    shared_material_->name += " (Instance)";
  }
  own_ = true;
  return *shared_material_;
}

}  // namespace engine
