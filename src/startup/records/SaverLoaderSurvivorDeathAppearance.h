#pragma once
// The look of a killed survivor bot: on the bot's loot box it saves the body model and the armour
// the bot wore; on the restored corpse (no live bot) it puts that model back on the ground as a
// ragdoll, dressed in the armour's models with the parts the armour hid hidden again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "startup/records/SaverLoaderObjectBase.h"

class SurvivorCharacterController;
class SurvivorPartsHolder;

class SaverLoaderSurvivorDeathAppearance : public SaverLoaderObjectBase {
 public:
  static void Describe(engine::TypeDescription& t);

  // From the live bot when there is one, else what this corpse restored.
  std::string SavedDataJson() override;
  // Only on a corpse. A body model index or an id that fits nothing, or a value that does not
  // read, is skipped (logged) and the rest still loads.
  void LoadData(const std::string& data) override;
  // The armour model of item `id` beside the pelvis, reduced to its model. False for 0 and for an
  // id the item database does not hold (logged): such an id hides no body part.
  bool LoadArmor(uint32_t id);

  engine::Ref<SurvivorCharacterController> SCC;
  std::vector<std::string> SurvivorVariant;  // body model templates, as on the bot
  uint32_t HeadID = 0, BodyID = 0, LegsID = 0, BootsID = 0;
  int32_t AppearanceNum = -1;
  engine::Ref<SurvivorPartsHolder> sph;

 private:
  void PutOnBody(int32_t index);
};
