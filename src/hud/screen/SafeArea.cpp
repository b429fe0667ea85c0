/*
 * Handles each contact report by clearing the tagged object's AI target and stepping it backwards.
 */
#include "hud/screen/SafeArea.h"

#include <algorithm>

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "starterkit/control/AICharacterController.h"

void SafeArea::OnContactStay(const engine::Contact& contact) {
  engine::GameObject* other = contact.other;
  // With an empty tag list none_of is true, so nobody is pushed.
  if (other == nullptr || std::none_of(UnableTag.begin(), UnableTag.end(),
                                       [other](const std::string& tag) { return other->CompareTag(tag); }))
    return;
  // An object without this controller is still pushed.
  if (auto* controller = other->GetComponent<AICharacterController>()) controller->ObjectTarget.Reset();
  engine::Transform& moved = other->transform();
  moved.Position(moved.Position() + moved.Forward() * -kPush);
}

ENGINE_REGISTER(SafeArea);
