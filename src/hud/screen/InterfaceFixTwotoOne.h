#pragma once
// Shrinks an interface object on screens whose width is at least twice their height, by the
// screen's pixel size in whole numbers.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class InterfaceFixTwotoOne : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t) {
    t.Field("InterfaceObj", &InterfaceFixTwotoOne::InterfaceObj);
  }
  void OnBegin() override;

  int32_t ScrWidth = 0;
  int32_t ScrHeight = 0;
  float ScrResult = 0;
  engine::Ref<engine::GameObject> InterfaceObj;
};
