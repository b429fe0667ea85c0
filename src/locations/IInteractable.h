#pragma once
// The player's contract with a usable world object, in the order the player relies on.
// InteractionObject is the one class that implements it; every interactable derives from it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "locations/InteractionPoint.h"
#include "locations/InteractionType.h"
#include "locations/RequiredInstrument.h"

namespace engine {
class Transform;
}
class ResourceController;

class IInteractable {
 public:
  virtual ~IInteractable() = default;

  virtual float GetMinimumInteractionDistance() = 0;
  virtual float GetMaximumInteractionDistance() = 0;
  // Where the player may stand to work; may be empty.
  virtual const std::vector<InteractionPoint>& GetInteractionPositions() = 0;
  // The point the distances are measured from.
  virtual engine::Transform& GetObjectPoint() = 0;
  virtual InteractionType GetInteractionType() = 0;
  // Any one of these tools will do, in order of preference; a first None needs no tool.
  virtual const std::vector<RequiredInstrument>& GetRequiredInstruments() = 0;
  // Durability points the tool loses per hit.
  virtual int32_t GetInstrumentDurabilityChange() = 0;
  virtual engine::SpritePtr GetInteractionIcon() = 0;
  virtual bool CanInteract() = 0;
  // The object's name for analytics.
  virtual std::string Name() = 0;
  virtual float GetInteractionTime() = 0;
  // Whether the player's inventory can take what the object gives.
  virtual bool CheckInventory() = 0;
  // The player broke off.
  virtual void BrakeInteraction() = 0;
  // One use, or one hit of a tool.
  virtual void ApplyIteraction() = 0;
  // Forgets the cached inventory check.
  virtual void ResetInventoryCheck() = 0;
  // The repair window finished a repair of this object.
  virtual void Repaired() = 0;
  // The object's target marker, or null.
  virtual ResourceController* GetResourceController() = 0;
};
