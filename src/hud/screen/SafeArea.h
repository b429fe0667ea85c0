#pragma once
// A trigger volume that keeps enemies out: every physics step an object carrying one of its tags
// loses its AI target and is pushed 0.05 units back against the way it faces.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SafeArea : public engine::Component {
 public:
  static constexpr float kPush = 0.05f;
  static void Describe(engine::TypeDescription& t) { t.Field("UnableTag", &SafeArea::UnableTag); }
  void OnContactStay(const engine::Contact& contact) override;

  std::vector<std::string> UnableTag{"Enemy"};
};
