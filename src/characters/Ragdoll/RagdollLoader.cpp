/*
 * Copies a ragdoll from one skeleton to another by way of text. CreateRagdoll reads colliders,
 * bodies and joints off the source into a description, serializes it and passes the text to Load,
 * which matches entries to bones by name and adds new components to the target. Load records each
 * component it adds in the shared list, and the enable, disable and delete calls work from that
 * list alone, so they do nothing before a build has filled it.
 */
#include "characters/Ragdoll/RagdollLoader.h"

#include <map>
#include <typeinfo>

#include "characters/Ragdoll/MathHelper.h"
#include "characters/Ragdoll/Ragdoll.h"
#include "characters/Ragdoll/XMLSerializer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "platform/Services.h"

namespace Ragdoll {
namespace {

// Without installed services the line is dropped, so a build can also run where there is no log.
void LogError(const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Error(line);
}

// The collider settings of the collider's exact shape; any other shape gives none.
void DescribeCollider(const engine::Collider& collider, RagdollJoint& entry) {
  // Centres and sizes pass through the four-digit text, while radius and height stay floats. A
  // shape matching none of the three leaves all the collider records empty, which Load reports
  // later.
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
    entry.boxColliderSettings =
        BoxColliderSettings{MathHelper::ToString(box->center), MathHelper::ToString(box->size)};
  } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
    entry.sphereColliderSettings =
        SphereColliderSettings{MathHelper::ToString(sphere->center), sphere->radius};
  } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
    entry.capsuleColliderSettings = CapsuleColliderSettings{
        MathHelper::ToString(capsule->center), capsule->height, capsule->radius, capsule->direction};
  }
}

// The link to the other body is stored as its object's name, since a pointer would mean nothing on
// the target skeleton. Load looks that name up among the target's bones.
CharacterJointSettings DescribeJoint(const engine::CharacterJoint& joint) {
  CharacterJointSettings s;
  if (joint.connectedBody) s.connectedBody = joint.connectedBody->gameObject().Name();
  s.anchor = MathHelper::ToString(joint.anchor);
  s.axis = MathHelper::ToString(joint.axis);
  s.connectedAnchor = MathHelper::ToString(joint.connectedAnchor);
  s.swingAxis = MathHelper::ToString(joint.swingAxis);
  s.lowTwistLimit_Limit = joint.lowTwistLimit.limit;
  s.lowTwistLimit_Bounciness = joint.lowTwistLimit.bounciness;
  s.highTwistLimit_Limit = joint.highTwistLimit.limit;
  s.highTwistLimit_Bounciness = joint.highTwistLimit.bounciness;
  s.swing1Limit_Limit = joint.swing1Limit.limit;
  s.swing1Limit_Bounciness = joint.swing1Limit.bounciness;
  s.swing2Limit_Limit = joint.swing2Limit.limit;
  s.swing2Limit_Bounciness = joint.swing2Limit.bounciness;
  return s;
}

// Objects by name in the order first seen; a later object of the same name takes the place.
class BoneTable {
 public:
  void Put(engine::GameObject* object) {
    // A repeated name keeps its first position but gets the newer object: if "Hand" stands at
    // index 3, a second "Hand" replaces the object at index 3 and the list does not grow.
    auto [at, added] = index_.try_emplace(object->Name(), order_.size());
    if (added) order_.push_back(object);
    else order_[at->second] = object;
  }
  engine::GameObject* Find(const std::string& name) const {
    auto at = index_.find(name);
    return at == index_.end() ? nullptr : order_[at->second];
  }
  const std::vector<engine::GameObject*>& InOrder() const { return order_; }

 private:
  // Maps a name to its position in order_, so replacing an object never shifts the others.
  std::map<std::string, size_t> index_;
  std::vector<engine::GameObject*> order_;
};

// Walks the skeleton depth first and puts each child in the table before its own children. The
// starting object itself is not put in; the caller does that. Colliders and bodies are removed
// whether or not an earlier build listed them.
void StripAndCollect(engine::GameObject& object, BoneTable& bones) {
  // Joints go before the rigid bodies they hang on.
  for (auto* c : object.GetComponents<engine::CharacterJoint>()) engine::Remove(c);
  for (auto* c : object.GetComponents<engine::Collider>()) engine::Remove(c);
  for (auto* c : object.GetComponents<engine::Rigidbody>()) engine::Remove(c);
  for (engine::GameObject* child : object.Children()) {
    bones.Put(child);
    StripAndCollect(*child, bones);
  }
}

// The limit as described; the described bounciness is not applied.
engine::SoftJointLimit Limit(float limit) { return engine::SoftJointLimit{limit, 0, 0}; }

}  // namespace

void RagdollLoader::Describe(engine::TypeDescription& t) {
  t.Field("ragdoll", &RagdollLoader::ragdoll);
  t.Field("target", &RagdollLoader::target);
  t.Field("components", &RagdollLoader::components);
  t.Method("CreateRagdoll", &RagdollLoader::CreateRagdoll);
  t.Method("EnableRagdoll", &RagdollLoader::EnableRagdoll);
  t.Method("DisableRagdoll", &RagdollLoader::DisableRagdoll);
  t.Method("DeleteRagdoll", &RagdollLoader::DeleteRagdoll);
}

void RagdollLoader::CreateRagdoll() {
  engine::GameObject* source = ragdoll.Get();
  if (source == nullptr || !target) return;
  auto* rootCollider = source->GetComponent<engine::Collider>();
  auto* rootBody = source->GetComponent<engine::Rigidbody>();
  // The source must be the root bone itself: it carries a collider and a body but no joint.
  // Otherwise nothing is built and the target stays as it was.
  if (source->GetComponent<engine::CharacterJoint>() != nullptr || rootCollider == nullptr ||
      rootBody == nullptr) {
    return;
  }
  Ragdoll description;
  // The root is described apart from the rest because the loop below starts from joints and the
  // root has none.
  RagdollJoint& root = description.ragdollJoints.emplace_back();
  root.boneName = source->Name();
  DescribeCollider(*rootCollider, root);
  root.rigidbodySettings = RigidbodySettings{rootBody->mass};
  for (engine::CharacterJoint* joint : source->GetComponentsInChildren<engine::CharacterJoint>()) {
    engine::GameObject& bone = joint->gameObject();
    auto* body = bone.GetComponent<engine::Rigidbody>();
    auto* collider = bone.GetComponent<engine::Collider>();
    // A bone needs all three parts to be described. One with a joint but no body or no collider is
    // left out, and Load then adds nothing to the bone of that name.
    if (body == nullptr || collider == nullptr) continue;
    RagdollJoint entry;
    entry.boneName = bone.Name();
    entry.characterJointSettings = DescribeJoint(*joint);
    DescribeCollider(*collider, entry);
    entry.rigidbodySettings = RigidbodySettings{body->mass};
    description.ragdollJoints.push_back(std::move(entry));
  }
  // If serializing fails, Load is not called and the target keeps its present components.
  if (auto text = XMLSerializer::SerializeObject(description)) Load(*text, target.Get());
}

// Unreadable text and a wrong root are both refused before anything is stripped, so a failed call
// leaves the skeleton unchanged. After that point the old physics parts are gone and the new ones
// are built in two passes.
void RagdollLoader::Load(const std::string& ragdollText, engine::GameObject* root, bool /*unused*/) {
  if (root == nullptr) return;
  auto description = XMLSerializer::DeserializeObject(ragdollText);
  if (!description) return;
  std::map<std::string, const RagdollJoint*> entries;
  // The pointers refer into description, which must stay alive and unchanged until the joints are
  // built. When two entries share a bone name, the last one counts.
  for (const RagdollJoint& entry : description->ragdollJoints) entries[entry.boneName] = &entry;
  if (!entries.contains(root->Name())) {
    LogError("Ragdoll Loader: target needs to be the root bone!");
    return;
  }

  BoneTable bones;
  StripAndCollect(*root, bones);
  // The root goes in last so that it wins its name: a descendant with the same name gives up its
  // place and cannot be taken for the root.
  bones.Put(root);

  // Adds one collider and one rigid body to a bone and lists both. Only the first collider record
  // present is used, in the order box, sphere, capsule.
  auto addCollider = [this](engine::GameObject& bone, const RagdollJoint& entry) {
    if (const auto& b = entry.boxColliderSettings) {
      auto* c = bone.AddComponent<engine::BoxCollider>();
      c->center = MathHelper::FromString(b->center);
      c->size = MathHelper::FromString(b->size);
      components.emplace_back(c);
    } else if (const auto& s = entry.sphereColliderSettings) {
      auto* c = bone.AddComponent<engine::SphereCollider>();
      c->center = MathHelper::FromString(s->center);
      c->radius = s->radius;
      components.emplace_back(c);
    } else if (const auto& k = entry.capsuleColliderSettings) {
      auto* c = bone.AddComponent<engine::CapsuleCollider>();
      c->center = MathHelper::FromString(k->center);
      c->radius = k->radius;
      c->height = k->height;
      c->direction = k->direction;
      components.emplace_back(c);
    } else {
      LogError("Ragdoll Loader: collider type is not supported (" + bone.Name() + ")");
    }
    // The body is added even when no collider record was found, so joints can still connect to
    // this bone. Without a mass in the entry it keeps the engine's initial mass.
    auto* body = bone.AddComponent<engine::Rigidbody>();
    if (entry.rigidbodySettings) body->mass = entry.rigidbodySettings->mass;
    components.emplace_back(body);
  };

  // The lookup cannot miss, as the root's name was checked above. The root is not added to
  // jointed, so it gets no joint even if its entry describes one.
  addCollider(*root, *entries[root->Name()]);
  // Joints wait until every described bone has its body. A joint may name a bone that comes later
  // in the order, and its body would not be found in a single pass.
  std::vector<std::pair<engine::GameObject*, const RagdollJoint*>> jointed;
  for (engine::GameObject* bone : bones.InOrder()) {
    if (bone == root) continue;
    auto found = entries.find(bone->Name());
    // Bones the description does not name stay stripped and get nothing new.
    if (found == entries.end()) continue;
    addCollider(*bone, *found->second);
    jointed.emplace_back(bone, found->second);
  }
  for (const auto& [bone, entry] : jointed) {
    auto* joint = bone->AddComponent<engine::CharacterJoint>();
    components.emplace_back(joint);
    // An entry without joint settings still gets a joint, with zero vectors and zero limits.
    const CharacterJointSettings settings = entry->characterJointSettings.value_or(CharacterJointSettings{});
    engine::GameObject* connected = bones.Find(settings.connectedBody);
    engine::Rigidbody* body = connected != nullptr ? connected->GetComponent<engine::Rigidbody>() : nullptr;
    // When the named bone or its body is missing, the error is logged and the joint still receives
    // all its other settings.
    if (body != nullptr) {
      joint->connectedBody = body;
    } else {
      LogError("Ragdoll Loader: connected joint not found (" + settings.connectedBody + " with " +
               bone->Name() + ")");
    }
    joint->anchor = MathHelper::FromString(settings.anchor);
    joint->axis = MathHelper::FromString(settings.axis);
    joint->swingAxis = MathHelper::FromString(settings.swingAxis);
    joint->connectedAnchor = MathHelper::FromString(settings.connectedAnchor);
    // The springs are the same for every joint and are not part of the description, so a source
    // ragdoll's own spring values are not carried over.
    joint->twistLimitSpring = engine::SoftJointLimitSpring{225, 10};
    joint->swingLimitSpring = engine::SoftJointLimitSpring{225, 10};
    joint->lowTwistLimit = Limit(settings.lowTwistLimit_Limit);
    joint->highTwistLimit = Limit(settings.highTwistLimit_Limit);
    joint->swing1Limit = Limit(settings.swing1Limit_Limit);
    joint->swing2Limit = Limit(settings.swing2Limit_Limit);
  }
}

namespace {

// Only these exact types are switched; joints and other colliders are left as they are.
bool IsSwitchedCollider(const engine::Component& c) {
  // Compares the dynamic type, so a class derived from one of these shapes does not match.
  const std::type_info& type = typeid(c);
  return type == typeid(engine::BoxCollider) || type == typeid(engine::SphereCollider) ||
         type == typeid(engine::CapsuleCollider);
}

}  // namespace

void RagdollLoader::EnableRagdoll() {
  for (const auto& ref : components) {
    engine::Component* c = ref.Get();
    // A listed component may be gone by now. The check must come before typeid, which throws on a
    // dereferenced null pointer.
    if (c == nullptr) continue;
    if (typeid(*c) == typeid(engine::Rigidbody)) {
      static_cast<engine::Rigidbody*>(c)->isKinematic = false;
    } else if (IsSwitchedCollider(*c)) {
      // Set at each enabling, so a collider that was a trigger becomes solid as well as active.
      static_cast<engine::Collider*>(c)->isTrigger = false;
      c->Enabled(true);
    }
  }
}

void RagdollLoader::DisableRagdoll() {
  for (const auto& ref : components) {
    engine::Component* c = ref.Get();
    if (c == nullptr) continue;
    if (typeid(*c) == typeid(engine::Rigidbody)) {
      static_cast<engine::Rigidbody*>(c)->isKinematic = true;
    } else if (IsSwitchedCollider(*c)) {
      // isTrigger is left as it is, because EnableRagdoll sets it again before the collider is
      // next used.
      c->Enabled(false);
    }
  }
}

void RagdollLoader::DeleteRagdoll() {
  for (const auto& ref : components) {
    // An empty reference gives a null cast and is passed over.
    if (auto* joint = dynamic_cast<engine::CharacterJoint*>(ref.Get())) engine::Remove(joint);
  }
  // The second pass takes what is left, skipping references that no longer lead to a component.
  for (const auto& ref : components) {
    if (ref) engine::Remove(ref.Get());
  }
  // With the list empty, enabling and disabling have no effect until the next Load.
  components.clear();
}

}  // namespace Ragdoll

ENGINE_REGISTER(Ragdoll::RagdollLoader);
