/*
 * Picks the icon to draw over the player's interaction target and the world point it is drawn at.
 * It reads the player, the target and the HUD afresh on each call and keeps nothing between calls.
 * The result holds one mark, or none when there is no player, no active target or no icon.
 */
#include "InteractionMark.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "hud/Status.h"
#include "locations/InteractionObject.h"
#include "player/PlayerMainCharacterController.h"
#include "player/ResourceController.h"

namespace app {
namespace {

// Above the marker, or above an object without one.
constexpr float kOverMarker = 0.8f;
constexpr float kOverObject = 2.4f;
// Above a solid box: clear of the box itself.
constexpr float kOverBox = 1.5f;

glm::vec3 Above(engine::GameObject& target, InteractionObject* usable) {
  ResourceController* marker = usable != nullptr ? usable->GetResourceController() : nullptr;
  if (marker != nullptr && marker->spriteMarker)
    return marker->spriteMarker->gameObject().transform().Position() + glm::vec3(0, kOverMarker, 0);
  // The first enabled, non-trigger box sets the height: a centre at y 1 with half height 0.5 puts
  // the icon at 1 + 0.5 + 1.5 = 3. Other shapes are passed over.
  for (engine::Collider* collider : target.GetComponents<engine::Collider>()) {
    if (!collider->Enabled() || collider->isTrigger) continue;
    const engine::ColliderShape shape = collider->WorldShape();
    if (shape.kind == engine::ColliderShape::Kind::Box)
      return shape.center + glm::vec3(0, shape.halfExtents.y + kOverBox, 0);
  }
  return target.transform().Position() + glm::vec3(0, kOverObject, 0);
}

}  // namespace

std::vector<frontend::WorldMark> InteractionMarks(engine::Engine& /*engine*/) {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return {};
  engine::GameObject* target = player->interactionTarget.Get();
  if (target == nullptr || !target->ActiveInHierarchy()) return {};
  auto* usable = target->GetComponent<InteractionObject>();
  engine::SpritePtr icon;
  if (Status* hud = Status::Instance(); hud != nullptr && hud->InteractIcon) {
    icon = hud->InteractIcon->sprite;
    // The HUD's default icon says nothing about this target, so it gives way to the object's own.
    if (icon == hud->iconInteractDefault) icon = nullptr;
  }
  if (!icon && usable != nullptr) icon = usable->GetInteractionIcon();
  if (!icon) return {};
  return {{Above(*target, usable), icon}};
}

}  // namespace app
