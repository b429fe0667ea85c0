#pragma once
// One severable body part of an enemy: its health threshold, its mesh on the animated body and
// its loose copy. Once severed (or hidden at start) it stays so.
//
// In documents: {"name", "activeOnPercentHP", "meshAnimation": {"ref"}, "dismemberPart": {"ref"},
// "forcePushOnRagdoll": [x, y, z], "torquePushOnRagdoll": [x, y, z], "isActive", "trans": [{"ref"}]},
// every member optional.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

class DismembersPart;

struct PartOfEnemy {
  std::string name;
  // Lost once the health not yet taken by counted melee hits, in percent, is at or below it.
  float activeOnPercentHP = 0;
  engine::Ref<engine::SkinnedMeshRenderer> meshAnimation;
  engine::Ref<DismembersPart> dismemberPart;
  glm::vec3 forcePushOnRagdoll{0};   // in the enemy's frame
  glm::vec3 torquePushOnRagdoll{0};  // in the enemy's frame
  bool isActive = false;
  std::vector<engine::Ref<engine::GameObject>> trans;

  // Switches the part's mesh off.
  void Hide();
  // Releases the loose copy, posed like the body and pushed in the frame of `enemy`.
  void Dismember(engine::GameObject& enemy);
  // The vector turned about the vertical axis by `angle` degrees.
  static glm::vec3 RotateVectorY(const glm::vec3& v, float angle);
  static void SetTransformFrom(engine::GameObject& to, const engine::GameObject& from);
  // Every object below `to` (each child before its own children) takes the placement of the
  // same-named bone under `root`; names not found are left as they are.
  static void SetTreeTransformFrom(engine::GameObject& to, engine::GameObject* root);
  // The mesh follows the copy: its root bone is the copy's root, each bone the same-named one below.
  void SetNewBonesForMeshAnimationFrom(engine::GameObject* transformRootBoneRagdoll);
  // Authoring: switches the copy's bones that the mesh does not use off or marks them "_Delete".
  void DeleteNeedlessBones();
};

template <>
struct engine::FieldCodec<PartOfEnemy> {
  static bool Read(const Json& j, PartOfEnemy& out, ReferenceResolver& r);
  static Json Write(const PartOfEnemy& part, ReferenceResolver& r);
};
