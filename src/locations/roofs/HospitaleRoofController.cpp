#include "locations/roofs/HospitaleRoofController.h"

#include "engine/GameObject.h"
#include "locations/LocationSaverLoader.h"

ENGINE_REGISTER(HospitaleRoofController);

namespace {

// The save writes positions as decimal text; a copy made from them stands this close.
constexpr float kSamePlace = 0.01f;

}  // namespace

void HospitaleRoofController::Describe(engine::TypeDescription& t) {
  t.Field("hospitaleRoof", &HospitaleRoofController::hospitaleRoof);
}

// At a scene load every object is created before the saver's begin step restores the scene.
void HospitaleRoofController::OnCreate() { Roof(); }

engine::GameObject* HospitaleRoofController::Roof() {
  if (engine::GameObject* roof = hospitaleRoof.Get()) {
    roofName_ = LocationSaverLoader::SavedName(roof->Name());
    roofTag_ = roof->Tag();
    roofAt_ = roof->transform().Position();
    return roof;
  }
  if (roofName_.empty()) return nullptr;
  for (engine::GameObject* copy : engine::GameObject::FindAllWithTag(roofTag_)) {
    if (LocationSaverLoader::SavedName(copy->Name()) == roofName_ &&
        glm::distance(copy->transform().Position(), roofAt_) < kSamePlace) {
      hospitaleRoof = copy;
      return copy;
    }
  }
  return nullptr;
}

void HospitaleRoofController::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  if (engine::GameObject* roof = Roof()) roof->SetActive(false);
}
