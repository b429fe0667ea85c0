#pragma once
// The visible form of a slot: its amount, name and icon, its cooldown display, and the touches
// that become taps, double taps and long presses. One pointer at a time: the slot under the
// pointer, the slot a press started on and the time of the last press are shared by all slots.
#include <cstdint>

#include "crafting/slots/InventoryActionInput.h"
#include "crafting/slots/ItemCollectionSlotUIBase.h"
#include "crafting/slots/UIDragModel.h"
#include "crafting/slots/UIShowValue.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Velkin::Pallimor {

struct InventorySettings;

class ItemCollectionSlotUI : public ItemCollectionSlotUIBase,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  using EventType = InventoryActionInput::EventType;
  using Gesture = InventoryActionInput::MobileUIActions;
  static constexpr float kTickSeconds = 0.05f;

  static void Describe(engine::TypeDescription& t);

  virtual bool isEmpty() const;
  virtual engine::Rect screenSpaceRect() const;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  // The tick: the cooldown, and the long press while a finger stays on this slot.
  virtual void CustomUpdate();
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // The action a gesture triggers; whether it was handled.
  virtual bool CheckMobileInput(Gesture gesture, EventType type, engine::PointerEventData* e);
  virtual bool OnTap(engine::PointerEventData* e, EventType type);
  virtual bool OnDoubleTap(engine::PointerEventData* e, EventType type);
  virtual bool OnLongTap(engine::PointerEventData* e, EventType type);
  virtual void RepaintCooldown();
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;

  void Repaint() override;
  void TriggerContextMenu() override;
  // Splits the stack: half (the smaller half) into `toSlot` of `toCollection`, or the first free
  // slot of this collection for kNoSlot.
  void TriggerUnstack(ItemCollectionBase* toCollection, uint32_t toSlot) override;
  void TriggerDrop(bool useDropHandler) override;
  void TriggerUse() override;

  // Whether a press now is the second of a double tap.
  static bool IsDoubleTap();
  // Seconds since the scene was loaded.
  static float Now();
  // The scene's settings, or a default set when the scene has none.
  static const InventorySettings& Settings();

  static engine::Ref<ItemCollectionSlotUI> currentlyHoveringSlot;
  static engine::Ref<ItemCollectionSlotUI> pointerDownOnUIElement;
  static float lastDownTime;

  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Image> icon;
  UI::UIShowValue cooldownVisualizer;
  bool disableIconWhenEmpty = false;
  engine::SpritePtr _startIcon;
  bool useCustomUpdate = true;

  // The slot object under a screen point on the item windows' canvas (every canvas without
  // one); null when none.
  static ItemCollectionSlotUIBase* SlotUnder(const glm::vec2& point);
  // The slot object showing slot `index` of `collection`, or null.
  static ItemCollectionSlotUIBase* SlotObjectOf(const ItemCollectionBase* collection, uint32_t index);

 protected:
  // Whether this slot's item may be used where it lies.
  bool CanUseHere() const;
  // The framework's drop once the drag has ended on `model`: onto its end slot (moved by the drag
  // for items of several cells; split with the unstack input; else swapped or merged), else, off
  // every interface, into the world.
  void DropOnModel(UI::UIDragModel& model, engine::PointerEventData& e);

 private:
  engine::Routine Tick();
  engine::RoutineHandle tick_;
};

}  // namespace Velkin::Pallimor
