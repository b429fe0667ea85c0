#pragma once
// A box model of the pack opening: the packs it shows and the texture it wears for each.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Material.h"

class StoreBoxModel : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The box's renderer wears `material`; without one set, the material is the renderer's.
  void OnCreate() override;

  bool Shows(std::string_view packID) const;
  // The texture of the last entry of `packs` naming the key.
  void SetTexture(std::string_view packID);

  engine::MaterialPtr material;
  std::vector<std::string> packs;
  std::vector<std::string> textures;  // parallel to packs
};
