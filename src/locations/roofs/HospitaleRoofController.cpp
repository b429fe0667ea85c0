#include "locations/roofs/HospitaleRoofController.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(HospitaleRoofController);

void HospitaleRoofController::Describe(engine::TypeDescription& t) {
  t.Field("hospitaleRoof", &HospitaleRoofController::hospitaleRoof);
}

void HospitaleRoofController::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  if (hospitaleRoof) hospitaleRoof->SetActive(false);
}
