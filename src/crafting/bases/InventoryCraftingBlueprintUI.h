#pragma once
// A blueprint row of the list window: the blueprint's translated name, description and first
// result's icon. Rows are pooled; a row going back to its pool loses its click listeners, so a
// reused row carries only its new blueprint's.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/database/CraftingBlueprint.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Velkin::Pallimor::UI {

class InventoryCraftingBlueprintUI : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void Repaint(const CraftingBlueprint& blueprint);
  void ResetStateForPool();

  engine::Ref<engine::Text> blueprintName;
  engine::Ref<engine::Text> blueprintDescription;
  engine::Ref<engine::Image> blueprintIcon;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> labelIcon;
  int32_t accessLevel = 0;
  // The database item the row's info gesture shows; -1: none.
  int64_t ID = -1;
  bool useCustomUpdate = true;
};

}  // namespace Velkin::Pallimor::UI
