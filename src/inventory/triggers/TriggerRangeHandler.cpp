/*
 * Keeps the list of players touching the object's colliders and passes their coming and going to
 * the trigger found on the object or a parent. OnCreate prepares the body and the sphere, reusing
 * those already there; the contact events then maintain the list. TriggerBase reads that list back
 * through IsPlayerInRange while it handles the notices, so the order of listing and notifying
 * matters.
 */
#include "inventory/triggers/TriggerRangeHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "inventory/framework/Player.h"
#include "inventory/triggers/TriggerBase.h"

namespace Velkin::General {

void TriggerRangeHandler::Describe(engine::TypeDescription& t) {
  t.Field("_useRange", &TriggerRangeHandler::_useRange);
}

void TriggerRangeHandler::OnCreate() {
  _trigger = gameObject().GetComponentInParent<TriggerBase>();
  auto* body = gameObject().GetComponent<engine::Rigidbody>();
  if (body == nullptr) body = gameObject().AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  // Kinematic and without gravity, the body is there for contacts and does not fall or get pushed.
  body->isKinematic = true;
  auto* sphere = gameObject().GetComponent<engine::SphereCollider>();
  if (sphere == nullptr) sphere = gameObject().AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = _useRange;
  sphere_ = sphere;
  gameObject().Layer(kIgnoreRaycastLayer);
}

void TriggerRangeHandler::OnContactEnter(const engine::Contact& contact) {
  Player* player = contact.other != nullptr ? contact.other->GetComponent<Player>() : nullptr;
  if (player == nullptr) return;
  // The object's other colliders may touch the same player; list it once.
  if (IsPlayerInRange(player)) return;
  // Listed before the notice: NotifyCameInRange may call Use, which asks this handler whether the
  // player is in range.
  _playersInRange.emplace_back(player);
  if (TriggerBase* t = _trigger.Get()) t->NotifyCameInRange(player);
}

void TriggerRangeHandler::OnContactExit(const engine::Contact& contact) {
  Player* player = contact.other != nullptr ? contact.other->GetComponent<Player>() : nullptr;
  if (player == nullptr) return;
  // Told while the player is still listed, since UnUse is refused once the player counts as out of
  // range.
  if (TriggerBase* t = _trigger.Get()) t->NotifyWentOutOfRange(player);
  // Also drops handles whose player no longer exists.
  std::erase_if(_playersInRange, [player](const engine::Ref<Player>& p) { return !p || p.Get() == player; });
}

bool TriggerRangeHandler::IsPlayerInRange(const Player* player) const {
  if (player == nullptr) return false;
  return std::any_of(_playersInRange.begin(), _playersInRange.end(),
                     [player](const engine::Ref<Player>& p) { return p.Get() == player; });
}

std::vector<Player*> TriggerRangeHandler::GetPlayersInRange() const {
  std::vector<Player*> players;
  for (const auto& p : _playersInRange) {
    if (p) players.push_back(p.Get());
  }
  return players;
}

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::TriggerRangeHandler, "Velkin.General.TriggerRangeHandler");
