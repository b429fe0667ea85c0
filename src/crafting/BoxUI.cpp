#include "crafting/BoxUI.h"

#include "crafting/layout/Interface.h"
#include "engine/GameObject.h"
#include "inventory/currency/CurrencyDecorator.h"
#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::Pallimor {

void BoxUI::Describe(engine::TypeDescription& t) { ItemCollectionBase::Describe(t); }

void BoxUI::AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount) {
  if (!currency) return;
  CurrencyDecorator* decorator = currenciesGroup->GetCurrency(*currency);
  if (decorator == nullptr) {
    currenciesGroup->AddCurrency(std::make_unique<CurrencyDecorator>(currency));
    decorator = currenciesGroup->GetCurrency(*currency);
  }
  if (decorator != nullptr) decorator->amount(decorator->amount() + amount);
}

void BoxUI::OnActivate() {
  Tessaro::Inventory::Interface::Box(Tessaro::Inventory::Interface::WindowOf(*this));
}

General::UI::UIWindow* BoxUI::window() const {
  return gameObject().GetComponentInParent<General::UI::UIWindow>();
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::BoxUI, "Velkin.Pallimor.BoxUI");
