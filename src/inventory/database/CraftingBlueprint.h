#pragma once
// One record for recipes, buildings, furniture and mechanisms: what it builds on the home grid,
// how it is improved or assembled, what learning it costs, its ingredients and results.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "building/grid/ConstructionTypes.h"
#include "inventory/currency/CurrencyDecorator.h"
#include "inventory/database/CraftingBlueprintLayout.h"
#include "inventory/items/ItemAmountRow.h"
#include "inventory/stats/StatRequirement.h"

namespace Velkin::Pallimor {

class CraftingBlueprint {
 public:
  // With useItemResultNameAndDescription, the names of the result rows that have an item,
  // joined by ", "; else customName (nameLocalize: its translation, else itself).
  std::string name() const;
  std::string nameLocalize() const;
  // customDescription without the flag; with it, the first result row's item's description.
  std::string description() const;
  // "Building_Popup/" + _hintLocalize translated, else hint.
  std::string hintLocalize() const;

  // The game's fields.
  ConstructionTypes constructionType = ConstructionTypes::Floor;
  int32_t row = 1;
  int32_t col = 1;
  bool isRotate = false;
  bool isLimitedCount = false;
  int32_t maxCount = 0;
  int32_t level = 1;
  ConstructionTypes needConstructionType = ConstructionTypes::Floor;
  int32_t needConstructionLevel = 0;
  bool isCanImproved = false;
  std::string improveName;
  bool isCanAssembled = false;
  std::string assembledName;
  std::string hint;
  bool isBox = false;
  std::string _hintLocalize;
  bool isCanBeRuined = false;
  bool isDefenceFurn = false;
  float maxDurability = 200;
  int32_t _ID = 0;
  int32_t accessLevel = 1;
  int32_t accessPoints = 0;
  // The recipe's fields.
  int32_t ID = 0;
  bool useItemResultNameAndDescription = true;
  std::string customName;
  std::string customDescription;
  std::vector<ItemAmountRow> requiredItems;
  std::vector<StatRequirement> usageRequirement;
  // Offered at all: the blueprint window and the blueprint queries list only these.
  bool playerLearnedBlueprint = true;
  std::optional<CurrencyDecorator> craftingCost;
  float successChanceFactor = 1;
  std::vector<ItemAmountRow> resultItems;
  float craftingTimeDuration = 0;
  float craftingTimeSpeedupFactor = 1;
  float craftingTimeSpeedupMax = 1;
  std::vector<CraftingBlueprintLayout> blueprintLayouts;
};

}  // namespace Velkin::Pallimor
