#pragma once
// The repair window: shows the repair recipe its trigger names, and its repair action takes the
// recipe's items from the player and tells the broken object it has been repaired. So far the
// remembered object, the recipe chosen when the window shows (its trigger names the recipe) and
// the repair action; the rows of required items come with the window itself.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace Velkin::Pallimor {
class CraftingBlueprint;
struct CraftingCategory;
}  // namespace Velkin::Pallimor
namespace Velkin::General {
class TriggerBase;
}
namespace Velkin::General::UI {
class UIWindow;
}

namespace Tessaro::Inventory {

class RepairUI : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // What using a broken object does: its repair trigger is used for the current player (which
  // shows this window on the trigger's recipe) and the object is handed to the inventory
  // manager's repair window. Nothing without a trigger (a broken flag from saved data).
  static void Request(Velkin::General::TriggerBase* repairTrigger, IInteractable* broken);

  // The broken object the window works for; replaced by every call.
  void SetInteract(IInteractable* obj);
  // The first learned blueprint of the category with `blueprintID` becomes the current one; when
  // none matches, the last one stays. Nothing without a category.
  void OnWindowShown();
  void OnWindowHidden() {}
  // The player holds every required amount (banks excluded).
  bool CanRepair() const;
  // Takes the items, repairs the remembered object and hides the window; nothing when it cannot.
  void Repair();

  // The window on the same object, looked up once.
  Velkin::General::UI::UIWindow* window();

  std::shared_ptr<Velkin::Pallimor::CraftingCategory> category;
  int32_t blueprintID = 0;
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> currentBlueprint;
  // Every interactable is an InteractionObject; held so a removed object is never called.
  engine::Ref<InteractionObject> interactable;

 private:
  engine::Ref<Velkin::General::UI::UIWindow> window_;
};

}  // namespace Tessaro::Inventory
