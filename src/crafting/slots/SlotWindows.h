#pragma once
// The item windows beside the inventory, as the item slots ask for them: each answers the
// inventory manager's window while it shows, else null.
namespace Tessaro::Inventory {
class CraftingWindowLayout;
class MechanismUI;
class ReputationUI;
class TraderUIC;
}  // namespace Tessaro::Inventory

namespace Velkin::Pallimor {
class BoxUI;
class CardAccessUI;
class CharacterUI;
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class SlotWindows {
 public:
  static TraderUIC* Trader();
  static MechanismUI* Mechanism();
  static CraftingWindowLayout* Station();
  static Velkin::Pallimor::CardAccessUI* Card();
  static Velkin::Pallimor::BoxUI* Box();
  static ReputationUI* ReputationShop();
  // The current player's character window while it shows.
  static Velkin::Pallimor::CharacterUI* Character();
  // The current player's character window, shown or not.
  static Velkin::Pallimor::CharacterUI* PlayerCharacter();
};

}  // namespace Tessaro::Inventory
