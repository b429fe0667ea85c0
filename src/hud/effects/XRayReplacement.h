#pragma once
// While active, the camera on its object draws what carries the "XRay" tag with the x-ray shader.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Shader.h"

class XRayReplacement : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;

  engine::ShaderPtr XRayShader;
};
