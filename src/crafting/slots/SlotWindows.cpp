/*
 * Answers from the managers' current state on each call and keeps nothing, so a pointer obtained
 * here tells only that the window showed at that moment. Most lookups start at the inventory
 * manager and pass its window through one visibility test; the character window is reached through
 * the current player instead. A missing manager gives null, the same answer as a hidden window.
 */
#include "crafting/slots/SlotWindows.h"

#include "building/mechanism/MechanismUI.h"
#include "crafting/BoxUI.h"
#include "crafting/CraftingWindowLayout.h"
#include "engine/GameObject.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/windows/UIWindowUtility.h"
#include "locations/doors/CardAccessUI.h"
#include "quests/ReputationUI.h"
#include "quests/TraderUIC.h"

namespace Tessaro::Inventory {

using Velkin::General::UI::UIWindowUtility;
using Velkin::Pallimor::InventoryManager;

namespace {

// A template, so each caller gets its own window type back without a cast.
template <class T>
T* IfShown(T* part) {
  return UIWindowUtility::IsShown(part) ? part : nullptr;
}

}  // namespace

TraderUIC* SlotWindows::Trader() {
  InventoryManager* manager = InventoryManager::instance();
  return manager != nullptr ? IfShown(manager->traderC.Get()) : nullptr;
}

MechanismUI* SlotWindows::Mechanism() {
  InventoryManager* manager = InventoryManager::instance();
  return manager != nullptr ? IfShown(manager->mechanism.Get()) : nullptr;
}

CraftingWindowLayout* SlotWindows::Station() {
  InventoryManager* manager = InventoryManager::instance();
  return manager != nullptr ? IfShown(manager->craftingLayout.Get()) : nullptr;
}

Velkin::Pallimor::CardAccessUI* SlotWindows::Card() {
  InventoryManager* manager = InventoryManager::instance();
  return manager != nullptr ? IfShown(manager->cardAccess.Get()) : nullptr;
}

Velkin::Pallimor::BoxUI* SlotWindows::Box() {
  InventoryManager* manager = InventoryManager::instance();
  // The manager itself says whether the box shows, and this is settled before the box is
  // dereferenced. The component is then searched for below it on each call.
  if (manager == nullptr || !manager->BoxShown()) return nullptr;
  return manager->box->GetComponentInChildren<Velkin::Pallimor::BoxUI>(true);
}

ReputationUI* SlotWindows::ReputationShop() {
  InventoryManager* manager = InventoryManager::instance();
  return manager != nullptr ? IfShown(manager->reputationShop.Get()) : nullptr;
}

Velkin::Pallimor::CharacterUI* SlotWindows::PlayerCharacter() {
  // Any link from player manager to player to inventory player may be absent, and the first
  // missing one makes the result null.
  auto* players = Velkin::General::PlayerManager::instance();
  Velkin::General::Player* player = players != nullptr ? players->currentPlayer() : nullptr;
  Velkin::Pallimor::InventoryPlayer* hero = player != nullptr ? player->inventoryPlayer() : nullptr;
  return hero != nullptr ? hero->_characterUI.Get() : nullptr;
}

// Null here does not tell a hidden window from a missing player; PlayerCharacter() skips the
// visibility test.
Velkin::Pallimor::CharacterUI* SlotWindows::Character() { return IfShown(PlayerCharacter()); }

}  // namespace Tessaro::Inventory
