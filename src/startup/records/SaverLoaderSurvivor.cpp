/*
 * Copies a survivor bot's state between its controller and the key/value JSON of the base class.
 * Saving and loading both look the controller up on the same object and walk one shared key table,
 * so a row added there is written and read alike. The saver keeps no copy of the values itself.
 */
#include "startup/records/SaverLoaderSurvivor.h"

#include <cstdint>
#include <utility>

#include "characters/Survivors/SurvivorCharacterController.h"
#include "engine/GameObject.h"
#include "platform/Services.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"

ENGINE_REGISTER(SaverLoaderSurvivor);

namespace {

using platform::culture::FormatFloat;
using platform::culture::FormatInt;

// The drawn indexes, by key, in the order they are saved.
std::pair<const char*, int32_t SurvivorCharacterController::*> const kIndexes[] = {
    {"RandomHeadNum", &SurvivorCharacterController::randomHeadNum},
    {"RandomBodyNum", &SurvivorCharacterController::randomBodyNum},
    {"RandomLegsNum", &SurvivorCharacterController::randomLegsNum},
    {"RandomBootsNum", &SurvivorCharacterController::randomBootsNum},
    {"RandomWeaponNum", &SurvivorCharacterController::randomWeaponNum},
    {"RandomAppearanceNum", &SurvivorCharacterController::randomAppearanceNum},
};

void ReportNoSurvivor(const engine::GameObject& object) {
  // Without installed services there is no log to write to, so the report is dropped.
  if (platform::Installed()) {
    platform::Current().Log().Error("SaverLoaderSurvivor: " + object.Name() + " has no survivor controller");
  }
}

}  // namespace

void SaverLoaderSurvivor::Describe(engine::TypeDescription& t) { SaverLoaderObjectBase::Describe(t); }

std::string SaverLoaderSurvivor::SavedDataJson() {
  auto* survivor = gameObject().GetComponent<SurvivorCharacterController>();
  if (survivor == nullptr) {
    ReportNoSurvivor(gameObject());
    return ToJson({});
  }
  Dictionary d;
  d.emplace_back("HP", FormatInt(survivor->Health()));
  d.emplace_back("StartPosstion_x", FormatFloat(survivor->StartPosition.x));
  d.emplace_back("StartPosstion_y", FormatFloat(survivor->StartPosition.y));
  d.emplace_back("StartPosstion_z", FormatFloat(survivor->StartPosition.z));
  // Each row holds a pointer to member, so survivor->*field reads the very field that LoadData
  // later fills under the same key.
  for (const auto& [key, field] : kIndexes) d.emplace_back(key, FormatInt(survivor->*field));
  return ToJson(d);
}

void SaverLoaderSurvivor::LoadData(const std::string& data) {
  // An empty list, which SavedDataJson gives without a controller, ends here and logs nothing.
  auto dictionary = ParseForLoad(data);
  if (!dictionary) return;
  auto* survivor = gameObject().GetComponent<SurvivorCharacterController>();
  if (survivor == nullptr) {
    ReportNoSurvivor(gameObject());
    return;
  }
  if (auto hp = Find(*dictionary, "HP")) {
    if (auto value = platform::culture::ParseInt32(*hp)) survivor->SetHealth(*value);
  }
  // The indexes are written with the start position; without it the bot draws anew.
  if (!Find(*dictionary, "StartPosstion_x")) return;
  // The key spelling is part of the stored format and must match SavedDataJson. One unreadable
  // coordinate leaves StartPosition as it was, while the indexes below still load.
  if (auto position = ReadPosition(*dictionary, "StartPosstion")) survivor->StartPosition = *position;
  for (const auto& [key, field] : kIndexes) {
    auto text = Find(*dictionary, key);
    if (!text) continue;
    if (auto value = platform::culture::ParseInt32(*text)) survivor->*field = *value;
  }
}
