#pragma once
// The joint description a ragdoll is copied through: one entry per bone, the root first (it has
// no joint). Vectors are kept as their text "(x, y, z)"; a record that is absent (no collider of
// that shape, no joint) is empty. These records are the one document format of the loader, so
// they share this header.
#include <optional>
#include <string>
#include <vector>

namespace Ragdoll {

struct CharacterJointSettings {
  std::string connectedBody;  // name of the bone whose rigid body the joint hangs on
  std::string anchor;
  std::string axis;
  std::string connectedAnchor;
  std::string swingAxis;
  float lowTwistLimit_Limit = 0;
  float lowTwistLimit_Bounciness = 0;
  float highTwistLimit_Limit = 0;
  float highTwistLimit_Bounciness = 0;
  float swing1Limit_Limit = 0;
  float swing1Limit_Bounciness = 0;
  float swing2Limit_Limit = 0;
  float swing2Limit_Bounciness = 0;
  bool operator==(const CharacterJointSettings&) const = default;
};

struct BoxColliderSettings {
  std::string center;
  std::string size;
  bool operator==(const BoxColliderSettings&) const = default;
};

struct SphereColliderSettings {
  std::string center;
  float radius = 0;
  bool operator==(const SphereColliderSettings&) const = default;
};

struct CapsuleColliderSettings {
  std::string center;
  float height = 0;
  float radius = 0;
  int direction = 0;  // 0 = x, 1 = y, 2 = z
  bool operator==(const CapsuleColliderSettings&) const = default;
};

struct RigidbodySettings {
  float mass = 0;
  bool operator==(const RigidbodySettings&) const = default;
};

struct RagdollJoint {
  std::string boneName;
  std::optional<CharacterJointSettings> characterJointSettings;
  std::optional<BoxColliderSettings> boxColliderSettings;
  std::optional<SphereColliderSettings> sphereColliderSettings;
  std::optional<CapsuleColliderSettings> capsuleColliderSettings;
  std::optional<RigidbodySettings> rigidbodySettings;
  bool operator==(const RagdollJoint&) const = default;
};

struct Ragdoll {
  std::vector<RagdollJoint> ragdollJoints;
  bool operator==(const Ragdoll&) const = default;
};

}  // namespace Ragdoll
