/*
 * Ties each input's name to the function that runs it, and ends the process when one of those
 * functions finds a broken promise. A caller looks a name up with FindInput, which walks the table
 * in Inputs, and then calls the function it gets with the bytes.
 */
#include "FuzzInputs.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::vector<Input>& Inputs() {
  // Built on the first call and not changed afterwards, so a pointer from FindInput stays good
  // while the program runs.
  static const std::vector<Input> inputs = {
      {"snapshot", Snapshot},
      {"typed_arrays", TypedArrays},
      {"item_entries", ItemEntries},
      {"item_database", ItemDatabase},
      {"bundle", Bundle},
      {"scene_document", SceneDocument},
      {"script", Script},
      {"parameter_reply", ParameterReply},
      {"key_lists", KeyLists},
      {"location_records", LocationRecords},
      {"culture_texts", CultureTexts},
      {"cloud_slots", CloudSlots},
      {"resources", Resources},
      {"building_file", BuildingFile},
      {"ragdoll_description", RagdollDescription},
      {"neighbor_layout", NeighborLayout},
      {"crafting_effect_record", CraftingEffectRecord},
      {"social_profile", SocialProfile},
      {"login_reply", LoginReply},
      {"received_calls", ReceivedCalls},
      {"equipment_text", EquipmentText},
  };
  return inputs;
}

const Input* FindInput(std::string_view name) {
  for (const Input& input : Inputs()) {
    if (input.name == name) return &input;
  }
  return nullptr;
}

void Check(bool holds, std::string_view what) {
  if (holds) return;
  // The length is passed along because a string_view need not end in a null character.
  std::fprintf(stderr, "fuzz finding: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
