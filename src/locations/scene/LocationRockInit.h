#pragma once
// The exit rocks of a location by difficulty: on Hard the large exit shows and the small one
// hides (the rocks stay as the scene has them); otherwise the rocks hide, the small exit shows
// and the large one hides.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class LocationRockInit : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  engine::Ref<engine::GameObject> Rocks;
  engine::Ref<engine::GameObject> ExitLocation;
  engine::Ref<engine::GameObject> ExitLocationLarge;
};
