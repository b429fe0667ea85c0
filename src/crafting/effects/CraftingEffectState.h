#pragma once
// What a crafting station is doing, as its world effect reads it: when the current run started,
// how long one craft takes, what the inputs hold and need per craft, and what the outputs hold,
// make per craft and can hold at most. Stored as XML text; read back from untrusted storage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CraftingEffectState {
  struct Item {
    uint32_t id = 0;            // item database id
    uint32_t count = 0;         // lying in the station's grid when written
    uint32_t countForOne = 0;   // used (inputs) or made (outputs) by one craft
    uint32_t maxStackSize = 0;  // the item's largest stack
    bool operator==(const Item&) const = default;
  };

  CraftingEffectState() = default;
  CraftingEffectState(std::vector<Item> items, std::vector<Item> rewards, int32_t start)
      : timeStart(start), itemsForCraft(std::move(items)), rewardsForCraft(std::move(rewards)) {}
  bool operator==(const CraftingEffectState&) const = default;

  int32_t timeStart = 0;       // whole seconds since 1970-01-01 UTC
  float durationOneCraft = 0;  // seconds; 0: no progress with time
  std::vector<Item> itemsForCraft;
  std::vector<Item> rewardsForCraft;

  // The stored text: a "utf-16" declaration, the root with the XML Schema namespaces, then
  // timeStart, durationOneCraft, itemsForCraft and rewardsForCraft in that order. No record
  // writes a root marked nil.
  static std::string ToXml(const std::optional<CraftingEffectState>& state);
  // No record for a nil root, damaged XML, another root or a number that does not fit its field.
  static std::optional<CraftingEffectState> FromXml(std::string_view text);
};
