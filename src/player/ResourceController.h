#pragma once
// The target marker of a targetable character or object: a small sprite, a child named "Marker"
// unless the scene sets one, shown while the object is the player's target. Once switched off
// for good it stays hidden for the rest of the object's life.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

class ResourceController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;

  void Marked(bool state);
  void SetOff();

  engine::Ref<engine::SpriteRenderer> spriteMarker;
  bool off = false;
};
