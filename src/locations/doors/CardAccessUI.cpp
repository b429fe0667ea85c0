#include "locations/doors/CardAccessUI.h"

#include "crafting/layout/Interface.h"
#include "engine/TypeRegistry.h"

namespace Velkin::Pallimor {

void CardAccessUI::OnActivate() {
  Tessaro::Inventory::Interface::CardAccess(Tessaro::Inventory::Interface::WindowOf(*this));
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::CardAccessUI, "Velkin.Pallimor.CardAccessUI");
