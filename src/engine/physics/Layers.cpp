/*
 * Names live at two levels: one table shared by the program, and a copy of it that each Layers
 * takes when constructed. Lookups and Define use only the copy, so a later DefineForEveryEngine
 * doesn't reach existing objects.
 */
#include "engine/physics/Layers.h"

#include "engine/physics/LayerMask.h"

namespace engine {

namespace {

// Slots not set here, such as 3, stay empty, which means unnamed.
std::array<std::string, 32> BuiltInLayerNames() {
  std::array<std::string, 32> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// Made on first use, so a game's static initialiser can name layers before any engine exists.
std::array<std::string, 32>& EveryEngineLayerNames() {
  static std::array<std::string, 32> names = BuiltInLayerNames();
  return names;
}

}  // namespace

Layers::Layers() : names_(EveryEngineLayerNames()) {}

bool Layers::DefineForEveryEngine(int32_t layer, std::string name) {
  auto& names = EveryEngineLayerNames();
  // Refusing an empty name means a layer can be renamed but not unnamed.
  if (layer < 0 || layer >= static_cast<int32_t>(names.size()) || name.empty()) return false;
  names[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

int32_t Layers::NameToLayer(std::string_view name) const {
  // Without this an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    // If two layers share a name, the lowest index wins.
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
  // An unknown name gives -1, which Of turns into 0; "Water" and "UI" give 0x10 | 0x20 = 0x30.
  for (std::string_view n : names) mask |= LayerMask::Of(NameToLayer(n));
  return mask;
}

}  // namespace engine
