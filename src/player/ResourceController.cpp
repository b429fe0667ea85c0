/*
 * Finds a marker sprite on activation, unless one is already set, and toggles it until SetOff
 * blocks further changes.
 */
#include "player/ResourceController.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(ResourceController);

void ResourceController::Describe(engine::TypeDescription& t) {
  t.Field("spriteMarker", &ResourceController::spriteMarker);
  t.Method("Marked", &ResourceController::Marked);
  t.Method("SetOff", &ResourceController::SetOff);
}

void ResourceController::OnActivate() {
  if (spriteMarker) return;
  for (engine::GameObject* child : gameObject().Children()) {
    // The first match ends the search even without a sprite renderer; the other methods check for
    // a missing marker.
    if (child->Name() != "Marker") continue;
    spriteMarker = child->GetComponent<engine::SpriteRenderer>();
    return;
  }
}

void ResourceController::Marked(bool state) {
  if (spriteMarker && !off) spriteMarker->Enabled(state);
}

void ResourceController::SetOff() {
  if (spriteMarker) spriteMarker->Enabled(false);
  off = true;
}
