/*
 * Notes the blueprint id before asking for the trade window under the name "Quest", replacing the
 * id noted earlier.
 */
#include "quests/QuestTrigger.h"

#include "quests/TradeWindow.h"

namespace Tessaro::Inventory {

void QuestTrigger::Describe(engine::TypeDescription&) {}

void QuestTrigger::ShowWindow(std::int32_t blueprintId) {
  shownBlueprint = blueprintId;
  ShowTradeWindow("Quest");
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::QuestTrigger, "Tessaro.Inventory.QuestTrigger");
