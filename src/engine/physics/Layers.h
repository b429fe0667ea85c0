#pragma once
// Named layers of one engine: the engine's built-in names plus those a game defines
// ("Building", "NavmeshWalkableCollider"). A game names its layers once for the whole program
// (DefineForEveryEngine, from a static initialiser), so every engine it makes starts with them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  Layers();

  // -1 for an unknown name.
  int32_t NameToLayer(std::string_view name) const;
  // Empty for an unnamed or out-of-range layer.
  std::string LayerToName(int32_t layer) const;
  // Names a layer; false (nothing changed) for a layer outside 0..31 or an empty name.
  bool Define(int32_t layer, std::string name);
  // Names a layer for every engine made from now on; false as Define refuses.
  static bool DefineForEveryEngine(int32_t layer, std::string name);
  // The mask of every named layer; unknown names add nothing.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, 32> names_;
};

}  // namespace engine
