#pragma once
// A one-shot effect: at its first frame it throws a number of copies of a model into the air
// (an impulse and a torque on each copy's rigid body), lets each vanish after a while and
// removes itself.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

class ItemsDroperPack : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  // Template path of the thrown model; without one the dropper does nothing and stays.
  std::string Item;
  int32_t Number = 0;
  // Draws Number from 0 to Number - 1.
  bool RandomNum = false;
  float Force = 50;
  engine::AudioClipPtr Sounds;
  // Seconds each copy lasts.
  int32_t LifeTimeItem = 5;
};
