/*
 * Decides which loot container stands for a breakable piece and shows or hides it. OnBegin makes
 * the opening choice and EnableRandomGenerator can make another when the piece breaks; both end in
 * Choose, which sets CurrentLoot. EnableLoot and DisableLoot act on that reference alone and do
 * nothing before a choice exists.
 */
#include "locations/neighbor/GeneratorSelection.h"

#include "engine/GameObject.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "platform/Services.h"

ENGINE_REGISTER(GeneratorSelection);

void GeneratorSelection::Describe(engine::TypeDescription& t) {
  t.Field("BigBoxNumber", &GeneratorSelection::BigBoxNumber);
  t.Field("IsFirst", &GeneratorSelection::IsFirst);
  t.Field("LootOptions", &GeneratorSelection::LootOptions);
  t.Field("UniqueName", &GeneratorSelection::UniqueName);
  t.Method("EnableRandomGenerator", &GeneratorSelection::EnableRandomGenerator);
  t.Method("EnableLoot", &GeneratorSelection::EnableLoot);
  t.Method("DisableLoot", &GeneratorSelection::DisableLoot);
}

void GeneratorSelection::OnCreate() {
  AnothersWallObject = gameObject().GetComponent< ::AnothersWallObject>();
}

// Index 0 is refused because it is the container for restored contents. Testing the sign first
// also keeps a negative number from becoming a huge size_t in the cast.
bool GeneratorSelection::ValidOption(int32_t index) const {
  return index > 0 && static_cast<size_t>(index) < LootOptions.size() &&
         LootOptions[static_cast<size_t>(index)];
}

// An index out of range or an empty option leaves the current loot unchanged.
void GeneratorSelection::Choose(size_t index, bool activate) {
  if (index >= LootOptions.size() || !LootOptions[index]) return;
  CurrentLoot = LootOptions[index];
  if (activate) CurrentLoot->gameObject().SetActive(true);
  // The container gets its name here, so UniqueName must be set before the choice; a later change
  // reaches it only through another Choose.
  CurrentLoot->uniqueName(UniqueName);
}

void GeneratorSelection::OnBegin() {
  if (IsFirst && LootOptions.size() > 1) {
    if (BigBoxNumber != 0 && ValidOption(BigBoxNumber)) {
      if (LootOptions[0]) LootOptions[0]->gameObject().SetActive(false);
      Choose(static_cast<size_t>(BigBoxNumber), true);
    } else {
      // A number beyond the options draws like 0 does.
      EnableRandomGenerator();
    }
    return;
  }
  // Not activated here: whether restored loot shows is left to EnableLoot and DisableLoot.
  Choose(0, false);
}

void GeneratorSelection::EnableRandomGenerator() {
  if (LootOptions.size() < 2) {
    Choose(0, true);
    return;
  }
  const auto count = static_cast<int32_t>(LootOptions.size());
  // The upper bound is exclusive: with four options the draw gives 1, 2 or 3, never 0.
  const int32_t index =
      ValidOption(BigBoxNumber) ? BigBoxNumber : platform::Current().Random().Range(1, count);
  if (LootOptions[0]) LootOptions[0]->gameObject().SetActive(false);
  Choose(static_cast<size_t>(index), true);
}

void GeneratorSelection::EnableLoot() {
  if (CurrentLoot) CurrentLoot->gameObject().SetActive(true);
}

void GeneratorSelection::DisableLoot() {
  if (CurrentLoot) CurrentLoot->gameObject().SetActive(false);
}
