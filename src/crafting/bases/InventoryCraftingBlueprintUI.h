#pragma once
// A blueprint row of the list window: the blueprint's translated name, description and first
// result's icon. Rows are pooled; a row going back to its pool loses its click listeners, so a
// reused row carries only its new blueprint's. The row's gestures follow the item slot's, reduced
// to showing its result item in the info box on the settings' info gesture (a long press on a
// phone). One pointer at a time: the row under it, the row a press began on and the press time
// are shared by all rows.
#include <cstdint>
#include <memory>

#include "crafting/slots/InventoryActionInput.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "inventory/database/CraftingBlueprint.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Velkin::Pallimor::UI {

class InventoryCraftingBlueprintUI : public engine::Component,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
 public:
  using EventType = InventoryActionInput::EventType;
  using Gesture = InventoryActionInput::MobileUIActions;
  static constexpr float kTickSeconds = 0.05f;
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Repaint(const CraftingBlueprint& blueprint);
  void ResetStateForPool();

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  virtual bool OnTap(engine::PointerEventData* e, EventType type);
  virtual bool OnLongTap(engine::PointerEventData* e, EventType type);
  // The settings' info input: the info box shows database item `ID`; whether it was handled.
  virtual bool CheckMobileInput(Gesture gesture, EventType type, engine::PointerEventData* e);

  static engine::Ref<InventoryCraftingBlueprintUI> currentlyHoveringSlot;
  static engine::Ref<InventoryCraftingBlueprintUI> pointerDownOnUIElement;
  static float lastDownTime;

  engine::Ref<engine::Text> blueprintName;
  engine::Ref<engine::Text> blueprintDescription;
  engine::Ref<engine::Image> blueprintIcon;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> labelIcon;
  int32_t accessLevel = 0;
  // The database item the row's info gesture shows; -1: none.
  int64_t ID = -1;
  bool useCustomUpdate = true;

 private:
  engine::Routine Tick();
  void CustomUpdate();

  engine::RoutineHandle tick_;
};

}  // namespace Velkin::Pallimor::UI
