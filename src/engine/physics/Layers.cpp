#include "engine/physics/Layers.h"

#include "engine/physics/LayerMask.h"

namespace engine {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int32_t Layers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int32_t>(i);
  }
  return -1;
}

std::string Layers::LayerToName(int32_t layer) const {
  if (layer < 0 || layer >= static_cast<int32_t>(names_.size())) return {};
  return names_[static_cast<size_t>(layer)];
}

bool Layers::Define(int32_t layer, std::string name) {
  if (layer < 0 || layer >= static_cast<int32_t>(names_.size()) || name.empty()) return false;
  names_[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view n : names) mask |= LayerMask::Of(NameToLayer(n));
  return mask;
}

}  // namespace engine
