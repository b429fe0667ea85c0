#pragma once
// Reads the item database from its JSON form (content/items/ItemDatabase.json).
//
// Document: one object with the arrays below; every array may be missing (read as empty).
//   "rarities":        [{"id", "name", "color": [r, g, b, a], "dropObject"}]
//   "categories":      [{"id", "name", "icon", "cooldownTime"}]
//   "statDefinitions": [{"id", "name", "category", "enabled", "showInUI", "format", "color",
//                        "icon", "baseValue", "maxValue", "startLevel", "autoProgressLevels",
//                        "levels": [{"maxValue", "experienceRequired"}]}]
//   "equipmentTypes":  [{"id", "name"}]
//   "currencies":      [{"id", "singleName", "pluralName", "icon"}]
//   "items":           [{"id", "class", "name", "description", "category", "rarity", "icon",
//                        "layout": [cols, rows], "weight", "requiredLevel", "maxStackSize",
//                        "droppable", "sellable", "storable", "fuel", "cooldownTime",
//                        "useCategoryCooldown", "buyPrice"/"sellPrice": {"currency", "amount"},
//                        "stats": [{"stat", "value" (text), "isFactor", "action"}],
//                        "usageRequirement": [{"stat", "value", "valueType", "filter"}],
//                        "audioClipWhenUsed", "equipmentType", "extendBySlots", "playOnEquip",
//                        "equipVisually", "amount", "currency"}]
//   "craftingCategories": [{"id", "name", "description", "icon", "alsoScanBankForRequiredItems",
//                        "rows", "cols", "successAudioClip", "craftingAudioClip",
//                        "canceledAudioClip", "failedAudioClip": {"clip", "volume", "pitch",
//                        "loop"}, "blueprints": [{every CraftingBlueprint field by its name,
//                        "requiredItems"/"resultItems": [{"item", "amount"}],
//                        "blueprintLayouts": [{"ID", "enabled", "rows": [{"index",
//                        "columns": [{"index", "item", "amount"}]}]}]}]}]
// A missing blueprint field takes the blueprint's default (CraftingBlueprint.h).
// "class" is one of "InventoryItemBase", "ConsumableInventoryItem", "UnusableInventoryItem",
// "CurrencyInventoryItem", "EquippableInventoryItem", "BagInventoryItem". Categories, rarities,
// stats, equipment types and currencies are named by their "name"; "action", "valueType",
// "filter", "constructionType" and "needConstructionType" by their enumerator names. An item of
// a blueprint row is an `ItemName` text or an item id.
//
// The items must satisfy the database's invariant: entry i has id i and its name rule gives
// `ItemName` i. A broken invariant, a wrong type or an unknown reference inside an item fails
// the load with a message naming the entry. A blueprint row naming an item outside the
// database is skipped with a log line; a layout cell naming one stays an empty cell.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "inventory/database/ItemDatabase.h"

namespace Velkin::Pallimor {

class ItemDatabaseLoader {
 public:
  struct Result {
    std::shared_ptr<ItemDatabase> database;  // null when the load failed
    std::string error;
    explicit operator bool() const { return database != nullptr; }
  };

  static Result FromJson(std::string_view text);
  static Result FromFile(const std::filesystem::path& file);
};

}  // namespace Velkin::Pallimor
