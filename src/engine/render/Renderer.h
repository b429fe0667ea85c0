#pragma once
// Something drawn for an object (a mesh). Headless it only keeps what it is told: enabled,
// the material, the layer it is seen on, and the plain shape that stands for its mesh. Its mesh
// is the unit cube of its object.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

// The plain shapes a mesh is drawn as; in documents by number. Round shapes stand along the
// object's up axis.
enum class MeshShape { Box, Cylinder, Cone, Sphere, Capsule };

class Renderer : public Component {
 public:
  static void Describe(TypeDescription& t);

  // The world box round the object's unit cube as its placement, turn and scale put it.
  engine::Bounds Bounds() const;

  // Shared with every renderer that was given the same material.
  const MaterialPtr& SharedMaterial() const { return shared_material_; }
  void SharedMaterial(MaterialPtr material) { shared_material_ = std::move(material); }
  // This renderer's own material: the shared one is copied on first use, so changing it leaves
  // other renderers alone. Never null.
  Material& material();
  void material(MaterialPtr material) {
    shared_material_ = std::move(material);
    own_ = true;
  }

  MeshShape shape = MeshShape::Box;

 private:
  MaterialPtr shared_material_;
  bool own_ = false;
};

}  // namespace engine
