#pragma once
// Plays a texture sheet of tileX x tileY tiles on the object's renderer, left to right and top
// to bottom at framesPerSecond; without `loop` it stops on the last tile (and hides the
// renderer's object when asked). A sheet of no tiles shows nothing.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class AnimationUV : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;

  int32_t uvAnimationTileX = 24;
  int32_t uvAnimationTileY = 1;
  float framesPerSecond = 10;
  bool loop = false;
  bool play = true;
  int32_t index = 0;
  float offsettime = 0;
  bool Hidewhenstopplaying = false;
};
