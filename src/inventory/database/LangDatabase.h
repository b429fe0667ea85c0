/*
 * Gathers the player-facing texts as plain values with no logic, so code that reports a situation
 * picks its message by member.
 */
#pragma once
// The framework's language table: one notice per situation the framework reports to the
// player. The terms are scene content.
#include "inventory/windows/InventoryMessage.h"
#include "inventory/windows/InventoryNoticeMessage.h"

namespace Velkin::Pallimor {

struct LangDatabase {
  // These members are separate objects even where situations are close: a required level, a stat
  // that is too low and a stat that is not valid each have their own notice, so changing one text
  // leaves the others as they were.
  InventoryNoticeMessage craftingDontLearnBlueprint;
  InventoryNoticeMessage itemCannotBeDropped;
  InventoryNoticeMessage itemCannotBeStored;
  InventoryNoticeMessage itemCannotBeUsed;
  InventoryNoticeMessage itemCannotBeUsedLevelToLow;
  InventoryNoticeMessage itemCannotBeSold;
  InventoryNoticeMessage itemCannotBePickedUpToFarAway;
  InventoryNoticeMessage itemIsInCooldown;
  InventoryNoticeMessage itemCannotBeUsedToLowStat;
  InventoryNoticeMessage itemCannotBeUsedStatNotValid;
  InventoryNoticeMessage collectionDoesNotAllowType;
  InventoryNoticeMessage collectionFull;
  InventoryNoticeMessage collectionExceedingMaxWeight;
  InventoryNoticeMessage triggerCantBeUsedMissingItems;
  InventoryNoticeMessage triggerCantBeUsedFailedStatRequirements;
  InventoryNoticeMessage userNotEnoughGold;
  InventoryNoticeMessage craftedItem;
  InventoryNoticeMessage craftingFailed;
  InventoryNoticeMessage craftingCanceled;
  InventoryNoticeMessage craftingDontHaveRequiredItems;
  InventoryNoticeMessage craftingCannotStatNotValid;
  InventoryNoticeMessage vendorCannotSellItem;
  InventoryNoticeMessage vendorSoldItemToVendor;
  InventoryNoticeMessage vendorBoughtItemFromVendor;
  // The two dialog texts are declared as InventoryMessage, unlike the InventoryNoticeMessage
  // members above.
  InventoryMessage confirmationDialogDrop;
  InventoryMessage unstackDialog;
};

}  // namespace Velkin::Pallimor
