/*
 * Cuts a body part loose by changing the skeleton its mesh follows. Dismember switches on the
 * prepared copy, poses it bone by bone like the living body, hands the body's mesh over to the
 * copy's bones and pushes the copy's main body. Bones are matched by name, so body and copy must
 * name them alike. The codec at the end reads and writes the record.
 */
#include "characters/Dismemberment/PartOfEnemy.h"

#include <cmath>
#include <functional>

#include "characters/Dismemberment/DismemberEnemyController.h"
#include "characters/Dismemberment/DismembersPart.h"
#include "engine/physics/Rigidbody.h"
#include "hud/ExtendedSearch.h"
#include "platform/Services.h"

void PartOfEnemy::Hide() {
  if (meshAnimation) meshAnimation->gameObject().SetActive(false);
}

void PartOfEnemy::Dismember(engine::GameObject& enemy) {
  DismembersPart* copy = dismemberPart.Get();
  if (copy == nullptr) return;
  if (!copy->Enabled() && platform::Installed()) {
    platform::DevLog("PartOfEnemy: the loose copy of " + name + " is disabled");
  }
  engine::GameObject& copyRoot = copy->gameObject();
  copyRoot.SetActive(true);
  copyRoot.SetParent(DismemberEnemyController::GetParentForParts());
  if (meshAnimation && meshAnimation->rootBone) {
    engine::GameObject* bodyRoot = meshAnimation->rootBone.Get();
    // Posing has to come before SetNewBonesForMeshAnimationFrom, which replaces rootBone:
    // afterwards the mesh no longer leads to the living skeleton.
    SetTransformFrom(copyRoot, *bodyRoot);
    SetTreeTransformFrom(copyRoot, bodyRoot);
  }
  SetNewBonesForMeshAnimationFrom(&copyRoot);

  const float yaw = enemy.transform().EulerAngles().y;
  const glm::vec3 force = RotateVectorY(forcePushOnRagdoll, yaw);
  const glm::vec3 torque = RotateVectorY(torquePushOnRagdoll, yaw);
  if (engine::Rigidbody* body = copy->GetMainRigidbody()) {
    // Multiplied by the mass, the push gives light and heavy parts the same acceleration: a push
    // of 3 on mass 2 is a force of 6, again 3.
    body->AddForce(force * body->mass, engine::ForceMode::Force);
    body->AddTorque(torque * body->mass, engine::ForceMode::Force);
  }
}

// At 90 degrees the sine is 1 and the cosine 0, so (0, 0, 1) becomes (1, 0, 0). The height is
// unchanged.
glm::vec3 PartOfEnemy::RotateVectorY(const glm::vec3& v, float angle) {
  const float a = angle * 0.017453292f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

void PartOfEnemy::SetTransformFrom(engine::GameObject& to, const engine::GameObject& from) {
  to.transform().SetPositionAndRotation(from.transform().Position(), from.transform().Rotation());
}

void PartOfEnemy::SetTreeTransformFrom(engine::GameObject& to, engine::GameObject* root) {
  for (engine::GameObject* child : to.Children()) {
    if (engine::GameObject* bone = ExtendedSearch::SearchHierarchyForBone(root, child->Name())) {
      // Placed before going deeper, since moving an object carries its children along; in the
      // opposite order, children already placed would be shifted again.
      SetTransformFrom(*child, *bone);
    }
    SetTreeTransformFrom(*child, root);
  }
}

void PartOfEnemy::SetNewBonesForMeshAnimationFrom(engine::GameObject* transformRootBoneRagdoll) {
  engine::SkinnedMeshRenderer* mesh = meshAnimation.Get();
  if (mesh == nullptr) return;
  mesh->rootBone = transformRootBoneRagdoll;
  for (auto& bone : mesh->bones) {
    const std::string boneName = bone ? bone->Name() : std::string();
    // Empty entries stay in the list as null, because the mesh's vertices refer to bones by index.
    bone = bone ? ExtendedSearch::SearchHierarchyForBone(transformRootBoneRagdoll, boneName) : nullptr;
  }
}

void PartOfEnemy::DeleteNeedlessBones() {
  DismembersPart* copy = dismemberPart.Get();
  if (copy == nullptr || !meshAnimation) return;
  engine::GameObject& copyRoot = copy->gameObject();
  std::vector<engine::GameObject*> all;
  std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& o) {
    all.push_back(&o);
    for (engine::GameObject* child : o.Children()) collect(*child);
  };
  collect(copyRoot);
  // Everything goes off first, so what is still off after the next loop is unused.
  for (engine::GameObject* o : all) o->SetActive(false);
  for (const auto& bone : meshAnimation->bones) {
    if (!bone) continue;
    // The climb to the copy's root switches the ancestors on too, as an object below an inactive
    // one is not active: for a used hand under an arm, the hand, the arm and the root come on.
    for (engine::GameObject* o = ExtendedSearch::SearchHierarchyForBone(&copyRoot, bone->Name());
         o != nullptr; o = o == &copyRoot ? nullptr : o->Parent()) {
      o->SetActive(true);
    }
  }
  for (engine::GameObject* o : all) {
    if (o->ActiveSelf()) continue;
    // Names containing "_#_" are switched on although no bone of the mesh uses them.
    if (o->Name().find("_#_") != std::string::npos) o->SetActive(true);
    else o->Name(o->Name() + "_Delete");
  }
  copyRoot.SetActive(false);
}

bool engine::FieldCodec<PartOfEnemy>::Read(const Json& j, PartOfEnemy& out, ReferenceResolver& r) {
  // The chain stops at the first member that fails, and those read before it stay in out.
  return j.is_object() && ReadRecordMember(j, "name", out.name, r) &&
         ReadRecordMember(j, "activeOnPercentHP", out.activeOnPercentHP, r) &&
         ReadRecordMember(j, "meshAnimation", out.meshAnimation, r) &&
         ReadRecordMember(j, "dismemberPart", out.dismemberPart, r) &&
         ReadRecordMember(j, "forcePushOnRagdoll", out.forcePushOnRagdoll, r) &&
         ReadRecordMember(j, "torquePushOnRagdoll", out.torquePushOnRagdoll, r) &&
         ReadRecordMember(j, "isActive", out.isActive, r) && ReadRecordMember(j, "trans", out.trans, r);
}

engine::Json engine::FieldCodec<PartOfEnemy>::Write(const PartOfEnemy& part, ReferenceResolver& r) {
  // The keys must match those in Read: members are optional there, so a differing key would be
  // lost without an error.
  return Json{{"name", part.name},
              {"activeOnPercentHP", part.activeOnPercentHP},
              {"meshAnimation", FieldCodec<Ref<SkinnedMeshRenderer>>::Write(part.meshAnimation, r)},
              {"dismemberPart", FieldCodec<Ref<DismembersPart>>::Write(part.dismemberPart, r)},
              {"forcePushOnRagdoll", FieldCodec<glm::vec3>::Write(part.forcePushOnRagdoll, r)},
              {"torquePushOnRagdoll", FieldCodec<glm::vec3>::Write(part.torquePushOnRagdoll, r)},
              {"isActive", part.isActive},
              {"trans", FieldCodec<std::vector<Ref<GameObject>>>::Write(part.trans, r)}};
}
