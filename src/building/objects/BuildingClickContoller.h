#pragma once
// A tap helper of building mode (its odd spelling is the name scenes use): whether the pointer
// is over an interface element. Nothing calls it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class BuildingClickContoller : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  // A ray cast of the interface at the pointer's position: true when an element lies under it.
  bool IsPointerOverUIObject() const;

  int32_t fingerID = -1;
};
