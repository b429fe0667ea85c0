#include "locations/LocationSettings.h"

#include <typeindex>

#include "characters/BaseCharacterController.h"
#include "locations/InteractionObject.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationSettings);

void LocationSettings::Describe(engine::TypeDescription& t) {
  t.Field("CanArrive", &LocationSettings::CanArrive);
  t.Field("BunkerEnterPosition", &LocationSettings::BunkerEnterPosition);
  t.Field("ReanimatePosition", &LocationSettings::ReanimatePosition);
  t.Field("TransportTypes", &LocationSettings::TransportTypes);
}

void LocationSettings::OnCreate() {
  // The older registry goes (its component only, not its object) and this one takes over.
  if (LocationSettings* older = Instance(); older != nullptr && older != this) engine::Remove(older);
  engine().SetInstance(std::type_index(typeid(LocationSettings)), this);
  EnemyBaseControllers.clear();
  Interactables.clear();
}

// Only this registry's own removal empties Instance: a replaced registry goes at the end of the
// frame, after its successor took over.
void LocationSettings::OnRemove() { ReleaseInstance(); }

const LocationSettings::TransportSettigns* LocationSettings::FindTransport(Transport transport) const {
  for (const auto& entry : TransportTypes) {
    if (entry.TransportType == transport) return &entry;
  }
  return nullptr;
}

const LocationSettings::TransportSettigns* LocationSettings::CurrentTransport() const {
  const GameManager* manager = GameManager::Instance();
  return manager ? FindTransport(manager->travelTransport) : nullptr;
}
