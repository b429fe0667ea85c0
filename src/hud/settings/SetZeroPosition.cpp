/*
 * Resets the local position while the frame counter runs.
 */
#include "hud/settings/SetZeroPosition.h"

#include "engine/Transform.h"

ENGINE_REGISTER(SetZeroPosition);

void SetZeroPosition::Describe(engine::TypeDescription&) {}

void SetZeroPosition::OnFrame() {
  // The counter passes 0, 1 and 2, then stays at 3.
  if (frame > 2) return;
  transform().LocalPosition({0, 0, 0});
  ++frame;
}
