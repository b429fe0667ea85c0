#pragma once
// A material as the game touches it: a main texture by name, a colour and the texture's offset
// and scale. Renderers share one material until one asks for its own copy.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/FieldCodec.h"

namespace engine {

struct Material {
  std::string name;
  std::string mainTexture;  // texture resource path; empty for none
  glm::vec4 color{1, 1, 1, 1};
  glm::vec2 mainTextureOffset{0, 0};
  glm::vec2 mainTextureScale{1, 1};
};

using MaterialPtr = std::shared_ptr<Material>;

// In documents: {"name": "...", "texture": "...", "color": [r, g, b, a], "offset": [x, y],
// "scale": [x, y]}, every member optional; null for none.
template <>
struct FieldCodec<MaterialPtr> {
  static bool Read(const Json& j, MaterialPtr& out, ReferenceResolver& r);
  static void CollectResources(const Json& j, ResourceUses& out) {
    if (auto texture = j.is_object() ? j.find("texture") : j.end(); j.is_object() && texture != j.end())
      CollectNamedResources(*texture, ResourceKind::Sprite, out);
  }
  static Json Write(const MaterialPtr& m, ReferenceResolver& r);
};

}  // namespace engine
