#pragma once
// The trunk of a tree: when its tree is felled (flagFall) it falls away from the player. The
// pivot's parent is turned to face from the player to the trunk, the trunk is hung under the
// pivot where it stands, and the pivot's animation, kept disabled until then, tips it over.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"

class TreeFelling : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  // Acts once per change of flagFall.
  void OnFrame() override;

  float time = 1;  // read by nothing
  bool flagFall = false;
  bool flagFallSav = false;
  engine::Ref<engine::GameObject> dirPointTransform;
  engine::Ref<engine::GameObject> dirPointUpTransform;
  engine::Ref<engine::Animator> dirPointAnimator;
  engine::Ref<engine::GameObject> player;
  glm::vec3 dir{0};
};
