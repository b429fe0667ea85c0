#pragma once
// Base of every world object the player uses (deposits, trees, pick-ups, containers, doors,
// machines, NPC objects, neighbours' walls): the fields every interactable carries with their
// defaults, registration in the scene registry at the first frame, and the shared inventory
// check. ApplyIteraction is each kind's own.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/IInteractable.h"

class InteractionObject : public engine::Component, public IInteractable {
 public:
  static void Describe(engine::TypeDescription& t);

  // Shared by every interactable of every class (kept with the installed services).
  // The default interaction icon; the kinds that declare none of their own fill it.
  static engine::SpritePtr& InteractionIcon();
  // True while the cached inventory check of the current target search holds.
  static bool& hasChecked();

  float GetMinimumInteractionDistance() override { return MinimumInteractionDistance; }
  float GetMaximumInteractionDistance() override { return MaximumInteractionDistance; }
  const std::vector<InteractionPoint>& GetInteractionPositions() override { return InteractionPosition; }
  // ObjectPoint, or the object's own transform when none is set.
  engine::Transform& GetObjectPoint() override;
  InteractionType GetInteractionType() override { return interactionType; }
  // Without any, one None is stored and returned.
  const std::vector< ::RequiredInstrument>& GetRequiredInstruments() override;
  int32_t GetInstrumentDurabilityChange() override { return InstrumentDurabilityChange; }
  bool CanInteract() override { return canInteract; }
  std::string Name() override { return ObjectName; }
  float GetInteractionTime() override { return InteractionTime; }
  void ResetInventoryCheck() override { hasChecked() = false; }
  ResourceController* GetResourceController() override;

  // What kinds override.
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }
  void Repaired() override {}
  void BrakeInteraction() override {}
  bool CheckInventory() override { return true; }
  void ApplyIteraction() override = 0;
  // Joins LocationSettings.Interactables once, when a registry exists.
  void OnBegin() override;

  std::vector< ::RequiredInstrument> RequiredInstrument;
  engine::Ref<engine::GameObject> ObjectPoint;
  float MinimumInteractionDistance = 0;
  float MaximumInteractionDistance = 0;
  std::vector<InteractionPoint> InteractionPosition;
  int32_t InstrumentDurabilityChange = 1;
  InteractionType interactionType = InteractionType::PickUp;
  std::string ObjectName;
  float InteractionTime = 0;
  bool canInteract = true;

 protected:
  engine::Ref<ResourceController> _rc;
};
