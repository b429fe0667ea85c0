/*
 * Moves a zombie's health, position and taken hit damage between its character controller and the
 * key/value JSON of the base class. Saving writes one of two position forms, chosen by
 * saveCurrentPosoion, and loading accepts either, whatever the flag says now.
 */
#include "startup/records/SaverLoaderZombie.h"

#include <glm/glm.hpp>

#include "characters/BaseCharacterController.h"
#include "engine/GameObject.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"

namespace {

using platform::culture::FormatFloat;
using platform::culture::FormatInt;

}  // namespace

ENGINE_REGISTER(SaverLoaderZombie);

void SaverLoaderZombie::Describe(engine::TypeDescription& t) {
  SaverLoaderObjectBase::Describe(t);
  t.Field("saveCurrentPosoion", &SaverLoaderZombie::saveCurrentPosoion);
}

std::string SaverLoaderZombie::SavedDataJson() {
  auto* character = gameObject().GetComponent<BaseCharacterController>();
  // An object without a controller saves an empty list, which ParseForLoad later treats as nothing
  // to load.
  if (character == nullptr) return ToJson({});
  Dictionary d;
  d.emplace_back("HP", FormatInt(character->Health()));
  const glm::vec3 position = saveCurrentPosoion ? transform().Position() : character->StartPosition;
  // The prefix records which form was saved: a zombie standing at x = 5 with the flag set gives
  // "CurrPosstion_x", otherwise its start position goes under "StartPosstion_x".
  const std::string prefix = saveCurrentPosoion ? "CurrPosstion" : "StartPosstion";
  d.emplace_back(prefix + "_x", FormatFloat(position.x));
  d.emplace_back(prefix + "_y", FormatFloat(position.y));
  d.emplace_back(prefix + "_z", FormatFloat(position.z));
  d.emplace_back("TakenDamageFromHit", FormatInt(character->TakenDamageFromHit));
  return ToJson(d);
}

void SaverLoaderZombie::LoadData(const std::string& data) {
  auto dictionary = ParseForLoad(data);
  if (!dictionary) return;
  auto* character = gameObject().GetComponent<BaseCharacterController>();
  if (character == nullptr) return;
  if (auto hp = Find(*dictionary, "HP")) {
    if (auto value = platform::culture::ParseInt32(*hp)) character->SetHealth(*value);
  }
  std::optional<glm::vec3> position;
  // The x key alone decides the form. If the start form is present but unreadable, position stays
  // empty and StartPosition keeps its value; the current form is not tried.
  if (Find(*dictionary, "StartPosstion_x")) position = ReadPosition(*dictionary, "StartPosstion");
  else if (Find(*dictionary, "CurrPosstion_x")) position = ReadPosition(*dictionary, "CurrPosstion");
  if (position) character->StartPosition = *position;
  if (auto taken = Find(*dictionary, "TakenDamageFromHit")) {
    if (auto value = platform::culture::ParseInt32(*taken)) character->TakenDamageFromHit = *value;
  }
}
