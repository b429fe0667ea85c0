#pragma once
// Builds a ragdoll's joints, colliders and rigid bodies onto a skeleton from a joint description
// (while a model is prepared), and switches them on at death and off again at revival. The
// components it added are listed in `components` and kept with the model.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

namespace Ragdoll {

class RagdollLoader : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Describes the `ragdoll` source and builds the description onto `target`.
  void CreateRagdoll();
  // Builds the description onto the skeleton whose root bone is `root`. The third argument of
  // the authoring tool is not used.
  void Load(const std::string& ragdollText, engine::GameObject* root, bool unused = false);
  // Listed rigid bodies stop being kinematic; listed box, sphere and capsule colliders become
  // solid and enabled. Joints are left alone.
  void EnableRagdoll();
  // Listed rigid bodies become kinematic; listed box, sphere and capsule colliders are disabled.
  void DisableRagdoll();
  // Removes the listed joints first, then every listed component, and starts an empty list.
  void DeleteRagdoll();

  engine::Ref<engine::GameObject> ragdoll;
  engine::Ref<engine::GameObject> target;
  std::vector<engine::Ref<engine::Component>> components;
};

}  // namespace Ragdoll
