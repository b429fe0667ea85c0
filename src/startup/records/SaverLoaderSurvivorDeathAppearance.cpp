/*
 * Records which body model and armour a dead survivor wore and rebuilds that look on a restored
 * object. Saving reads the live controller while SCC is set and otherwise the fields filled by
 * loading, so a corpse can be saved again. Loading first creates the body, which sets sph, and
 * then handles each armour id, because both the armour models and the hiding of body parts work
 * through sph.
 */
#include "startup/records/SaverLoaderSurvivorDeathAppearance.h"

#include <optional>

#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorPartsHolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "inventory/database/ItemDatabase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/CharacterEquipmentHandler.h"
#include "inventory/items/ItemName.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"

ENGINE_REGISTER(SaverLoaderSurvivorDeathAppearance);

namespace {

using platform::culture::FormatInt;

// The corpse lies on its back, as the ragdoll left it.
constexpr glm::vec3 kLyingEuler{270, 90, 0};

void LogError(const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Error("SaverLoaderSurvivorDeathAppearance: " + line);
}

// Part references may be unset on a body model; such a part is passed over.
void SetActive(const engine::Ref<engine::GameObject>& part, bool active) {
  if (part) part->SetActive(active);
}

// An id that does not read, or reads as no unsigned number, is none.
std::optional<uint32_t> ReadId(const SaverLoaderObjectBase::Dictionary& d, std::string_view key) {
  auto text = SaverLoaderObjectBase::Find(d, key);
  if (!text) return std::nullopt;
  // Parsed as 64 bits so that the whole unsigned range fits: "3000000000" is accepted, while "-1"
  // and "4294967296" are logged and give nothing.
  auto value = platform::culture::ParseInt64(*text);
  if (!value || *value < 0 || *value > static_cast<int64_t>(UINT32_MAX)) {
    LogError(std::string(key) + " holds no item id: \"" + *text + "\"");
    return std::nullopt;
  }
  return static_cast<uint32_t>(*value);
}

}  // namespace

void SaverLoaderSurvivorDeathAppearance::Describe(engine::TypeDescription& t) {
  SaverLoaderObjectBase::Describe(t);
  t.Field("SCC", &SaverLoaderSurvivorDeathAppearance::SCC);
  t.Field("SurvivorVariant", &SaverLoaderSurvivorDeathAppearance::SurvivorVariant);
  t.Names("SurvivorVariant", engine::ResourceKind::Template);
}

std::string SaverLoaderSurvivorDeathAppearance::SavedDataJson() {
  const bool live = static_cast<bool>(SCC);
  Dictionary d;
  // On an object with neither a live bot nor loaded data this writes the field defaults: 0 for the
  // ids and -1 for the appearance.
  d.emplace_back("HeadID", FormatInt(live ? SCC->HeadID : HeadID));
  d.emplace_back("BodyID", FormatInt(live ? SCC->BodyID : BodyID));
  d.emplace_back("LegsID", FormatInt(live ? SCC->LegsID : LegsID));
  d.emplace_back("BootsID", FormatInt(live ? SCC->BootsID : BootsID));
  d.emplace_back("Appearance", FormatInt(live ? SCC->randomAppearanceNum : AppearanceNum));
  return ToJson(d);
}

void SaverLoaderSurvivorDeathAppearance::LoadData(const std::string& data) {
  auto dictionary = ParseForLoad(data);
  // With a live bot the look is read from SCC, so nothing is restored over it.
  if (!dictionary || SCC) return;
  // The body must come before the armour: PutOnBody sets sph, and without it LoadArmor creates no
  // model and no part is switched.
  if (auto text = Find(*dictionary, "Appearance")) {
    if (auto value = platform::culture::ParseInt32(*text)) {
      AppearanceNum = *value;
      PutOnBody(*value);
    } else {
      LogError("Appearance holds no number: \"" + *text + "\"");
    }
  }
  if (auto id = ReadId(*dictionary, "HeadID")) {
    // The id is kept before LoadArmor judges it, so even an id the database does not know is
    // written again by the next save. Headgear switches no body part.
    HeadID = *id;
    LoadArmor(HeadID);
  }
  if (auto id = ReadId(*dictionary, "BodyID")) {
    BodyID = *id;
    // Body armour replaces only the torso mesh: the Body part goes off, while the separate Arms
    // and Head parts go on to fill what it leaves uncovered.
    if (LoadArmor(BodyID) && sph) {
      SetActive(sph->Body, false);
      SetActive(sph->Arms, true);
      SetActive(sph->Head, true);
    }
  }
  if (auto id = ReadId(*dictionary, "LegsID")) {
    LegsID = *id;
    if (LoadArmor(LegsID) && sph) SetActive(sph->Legs, false);
  }
  if (auto id = ReadId(*dictionary, "BootsID")) {
    BootsID = *id;
    if (LoadArmor(BootsID) && sph) SetActive(sph->Feet, false);
  }
}

void SaverLoaderSurvivorDeathAppearance::PutOnBody(int32_t index) {
  // The sign is tested before the cast, since -1 would turn into a huge size_t. With 4 variants
  // the indexes 0 to 3 are accepted.
  if (index < 0 || static_cast<size_t>(index) >= SurvivorVariant.size()) {
    LogError(gameObject().Name() + " has no body model " + std::to_string(index));
    return;
  }
  // The body becomes a child of this object, and its local rotation is then set to the lying pose.
  engine::GameObject* body =
      engine().Templates().Instantiate(SurvivorVariant[static_cast<size_t>(index)], transform().Position(),
                                       glm::quat(1, 0, 0, 0), &gameObject());
  if (body == nullptr) return;
  body->transform().LocalEulerAngles(kLyingEuler);
  sph = body->GetComponent<SurvivorPartsHolder>();
  if (!sph) return;
  // The pelvis is brought to this object's position before the ragdoll takes over the bones.
  if (sph->Pelvis) sph->Pelvis->transform().Position(transform().Position());
  if (sph->ragdollLoader) sph->ragdollLoader->EnableRagdoll();
}

// The result tells the caller whether the item counts as worn, not whether a model appeared. A
// known item returns true even if its model is missing, and LoadData then still hides the part it
// covers.
bool SaverLoaderSurvivorDeathAppearance::LoadArmor(uint32_t id) {
  if (id == 0) return false;
  const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
  if (database == nullptr || !database->Item(id)) {
    LogError(gameObject().Name() + " wears no item " + std::to_string(id));
    return false;
  }
  // Without the body model there is nothing to dress.
  if (!sph || !sph->Pelvis) return true;
  // The template path is the equipment handler's model folder followed by the item's name text, so
  // models are found by name and not by id.
  const std::string model = std::string(Velkin::Pallimor::CharacterEquipmentHandler::kModelFolder) +
                            std::string(ItemNameText(static_cast<ItemName>(id)));
  engine::Templates& templates = engine().Templates();
  if (!templates.Exists(model)) return true;
  // Placed under the pelvis's parent, so the armour becomes a sibling of the pelvis within the
  // body model.
  engine::GameObject* copy =
      templates.Instantiate(model, transform().Position(), glm::quat(1, 0, 0, 0), sph->Pelvis->Parent());
  if (copy == nullptr) return true;
  copy->SetActive(true);
  for (const auto& component : copy->AllComponents()) engine::Remove(component.get());
  return true;
}
