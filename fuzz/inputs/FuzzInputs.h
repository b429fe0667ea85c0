#pragma once
// The fuzzed inputs: one function per parser of stored, downloaded or shipped input. Each takes
// any bytes, must never crash, and aborts (through Check) when a round trip the format promises
// does not hold. The fuzz programs and the regression test over tests/data/fuzz/<name>/ find
// them by name.
#include <string_view>
#include <vector>

namespace fuzz {

struct Input {
  std::string_view name;
  void (*run)(std::string_view bytes);
};

// Every input, by name.
const std::vector<Input>& Inputs();
// Null for an unknown name.
const Input* FindInput(std::string_view name);

// Stops the run with the reason when `holds` is false (a finding, like a crash).
void Check(bool holds, std::string_view what);

void Snapshot(std::string_view bytes);
void TypedArrays(std::string_view bytes);
void ItemEntries(std::string_view bytes);
void ItemDatabase(std::string_view bytes);
void Bundle(std::string_view bytes);
void SceneDocument(std::string_view bytes);
void Script(std::string_view bytes);
void ParameterReply(std::string_view bytes);
void KeyLists(std::string_view bytes);
void LocationRecords(std::string_view bytes);
void CultureTexts(std::string_view bytes);
void CloudSlots(std::string_view bytes);
void Resources(std::string_view bytes);
void BuildingFile(std::string_view bytes);
void RagdollDescription(std::string_view bytes);
void NeighborLayout(std::string_view bytes);
void CraftingEffectRecord(std::string_view bytes);
void SocialProfile(std::string_view bytes);
void LoginReply(std::string_view bytes);
void ReceivedCalls(std::string_view bytes);
void EquipmentText(std::string_view bytes);

}  // namespace fuzz
