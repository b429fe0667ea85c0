#pragma once
// An attachment point's marker; nothing reads it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class ItemEmbedSlot : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<engine::GameObject> Item;
  bool Active = false;
};
