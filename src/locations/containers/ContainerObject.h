#pragma once
// A searchable container in a location, over the box trigger on the same object: the first use
// searches it for its interaction time while the shared progress panel fills over it, after
// which it counts as searched and later uses open its box at once. The searched state lives in
// the box's FirstCheck, which the location save keeps, so a container searched on an earlier
// visit opens at once.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace Velkin::General {
class TriggerBase;
class TriggerRangeHandler;
}  // namespace Velkin::General
namespace Velkin::Pallimor {
class BoxTrigger;
}
class BusHint;

class ContainerObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  ContainerObject() { interactionType = InteractionType::Chest; }

  // The progress panel every container fills (kept with the installed services), with its own
  // rectangle and the one of the canvas it sits in. Empty once the scene holding it is gone.
  struct SharedPanel {
    engine::Ref<engine::GameObject> interactionProgressUI;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> mainRectTransform;
  };
  static SharedPanel& Shared();

  // Finds the trigger, its range and the box; the box starts unsearched (a restored state
  // overwrites it).
  void OnCreate() override;
  // Learns the shared panel and joins the scene registry.
  void OnBegin() override;
  // Searches the first time, opens afterwards. A use while a search runs is ignored.
  void ApplyIteraction() override;
  // Stops a running search; the next one starts from empty.
  void BrakeInteraction() override;

  bool IsCheked = false;
  engine::Ref<Velkin::General::TriggerBase> chestTrigger;
  engine::Ref<Velkin::General::TriggerRangeHandler> triggerRange;
  bool isInteracting = false;
  float deltaTime = 0.05f;
  glm::vec2 LocalCard{0, 0};
  engine::Ref<Velkin::Pallimor::BoxTrigger> boxTrigger;
  engine::Ref<BusHint> BusHintObject;
  // Times the box was opened (for tests and tools).
  int32_t openings = 0;

 private:
  void Open();
  engine::Routine ProgressFill();
  // Shows or hides the shared panel, when there is one.
  static void ShowPanel(bool shown);
  // Puts the panel over the container on screen.
  void PlacePanel();
  engine::RoutineHandle progressFill;
};
