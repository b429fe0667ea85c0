#pragma once
// On a slot object: lights its border while a dragged item could go into it (an equipment place
// of the item's type, else a slot whose collection's filters take the item). It hears the drag
// utility only while its object exists.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Image;
}

namespace Velkin::Pallimor {
class ItemCollectionSlotUIBase;
namespace UI {
struct UIDragModel;
}
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class DraggingBorder : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  virtual void SetBorderValues(bool shown);
  virtual void RemoveBorderValues();
  virtual void InventoryUiDragUtilityOnOnStartDragging(Velkin::Pallimor::UI::UIDragModel& model,
                                                       Velkin::Pallimor::ItemCollectionSlotUIBase* dragged);
  virtual void InventoryUiDragUtilityOnOnEndDragging();

  engine::Ref<engine::Image> border;
  engine::Ref<Velkin::Pallimor::ItemCollectionSlotUIBase> slot;

 private:
  engine::ScopedConnection started_, ended_;
};

}  // namespace Tessaro::Inventory
