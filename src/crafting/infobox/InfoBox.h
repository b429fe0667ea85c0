#pragma once
// The game's item info box: shown by a long press on a slot (or hover), with the item's stat
// rows; the blueprint window's rows show it too. Reached through Instance(), the box created
// last.
#include "crafting/infobox/InfoBoxUI.h"

namespace Tessaro::Inventory {

class InfoBox : public Velkin::Pallimor::InfoBoxUI {
 public:
  static void Describe(engine::TypeDescription& t) { InfoBoxUI::Describe(t); }
  static InfoBox* Instance();

  void OnCreate() override;
  void OnRemove() override;
  // Hides over a slot of an ignored collection; draws a new item; shows the box off the screen
  // until the late step places it at the pointer.
  void HandleInfoBox(const ItemPtr& item) override;
  // The same without the hovered-slot test.
  void HandleInfoBox2(const ItemPtr& item);
};

}  // namespace Tessaro::Inventory
