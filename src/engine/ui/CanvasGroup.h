#pragma once
// Alpha, interactivity and ray-cast blocking for a whole subtree of the user interface.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  static void Describe(TypeDescription& t);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Over the enabled groups at and above `object`, up to one that ignores its parents.
  static bool AllowInteraction(const GameObject& object);
  static bool AllowRaycasts(const GameObject& object);
  static float Alpha(const GameObject& object);
};

}  // namespace engine
