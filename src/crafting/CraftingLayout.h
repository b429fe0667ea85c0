#pragma once
// A crafting station in the world (carpentry table, fire, garden bed, dryer...). When the items
// laid into its grid form a layout of one of its category's blueprints, it crafts that blueprint
// every craftingTimeDuration seconds while its inputs last, taking them from its own input grid
// and putting the results into its own output grid. The start of the running cycle is stored,
// so when the player opens the station again every cycle that ended meanwhile is crafted at
// once. A running cycle can be finished at once for gold.
//
// A cycle gives its results only when it consumed a layout, and consumes one only when the
// results fit: a full output grid ends the cycle with nothing taken. Inputs are counted per item
// over all cells (2 + 3 of one item need 5). A cycle of no length crafts once a frame.
//
// With an effect component on its object the station writes the record its world effect is
// drawn from (what the grids hold, the cycle start and length) within 0.5 s of each change.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crafting/CraftingLayoutTrigger.h"
#include "crafting/effects/CraftingEffect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/Subscription.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tessaro::Inventory {

class CraftingWindowLayout;
class ObjectSaverLoader;

class CraftingLayout : public Velkin::Pallimor::CraftingLayoutTrigger {
 public:
  using Blueprint = std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>;
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  // A resume waits for the next opening: the cycle restarts and catches up from the stored start.
  void OnPause(bool paused) override;
  // The window shows this station, its countdown is reset, and the base opens it.
  bool OnTriggerUsed(Velkin::General::Player* player) override;

  // On "SetBlueprint" and every second while idle: follows the window's matched blueprint.
  void SetBlueprint();
  void SpeedUpButton();
  // Gold for finishing the running cycle now.
  int32_t CountCostSpeedUp() const;
  bool CanCraft(const Blueprint& blueprint);
  // One cycle's end: a complete layout consumed and the results given, when they fit; whether
  // it crafted.
  bool Craft();
  bool CanAddItemsReward(const Blueprint& blueprint);
  void SetCurrentBluePrintLayout();
  static bool IsFillCollectionBase(Velkin::Pallimor::ItemCollectionBase* collection);
  // With an effect component: names and registers it, and starts a record-writing routine.
  void StartCraftingEffect();
  // Hands the effect the record of what the station holds, started at `time`.
  void SaveStateForCraftingEffect(int32_t time);
  // That record: none while both grids are empty.
  std::optional<CraftingEffectState> EffectRecord(int32_t time);
  // "59 s", "1 m 30 s", "1 h 02 m 05 s" for the whole seconds of `seconds`.
  static std::string TimerText(float seconds);
  // The window's uniqueName is this station's.
  bool ShownByWindow() const;
  CraftingWindowLayout* stationWindow() const;

  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Button> speedUpButton;
  engine::Ref<engine::Text> costSpeedUp;
  engine::Ref<ObjectSaverLoader> oSL;
  bool isCrafting = false;
  float timeDuration = 0;
  float counter = 0;
  Blueprint currentBlueprint;
  bool isLoad = false;
  engine::Ref<CraftingEffect> craftingEffect;
  Blueprint lastBlueprint;
  const Velkin::Pallimor::CraftingBlueprintLayout* lastLayout = nullptr;  // within lastBlueprint
  static constexpr int32_t kNothingToWrite = INT32_MIN;
  int32_t timeOfStart = kNothingToWrite;
  bool isInit = false;

 private:
  engine::Routine RunCraft();
  engine::Routine SaveStateForCraftingEffect_Corot();
  // The first enabled layout whose inputs the input grid holds, summed per item; null if none.
  const Velkin::Pallimor::CraftingBlueprintLayout* CompleteLayout(const Blueprint& blueprint,
                                                                  bool last) const;
  int32_t StoredStart() const;
  void StoreStart(int32_t start);
  void ClearTexts();
  void ShowSpeedUp(bool shown);
  void Progress(float value);
  void CatchUp();
  void StartCycle();

  platform::Subscription setBlueprint_;
  platform::Subscription changeName_;
  engine::ScopedConnection speedUpClick_;
};

}  // namespace Tessaro::Inventory
