/*
 * A container that, on deactivation, also hides the map marker on its own object, if it has one.
 */
#include "locations/containers/MonsterLootObject.h"

#include "engine/GameObject.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(MonsterLootObject);

void MonsterLootObject::Describe(engine::TypeDescription& t) { ContainerObject::Describe(t); }

void MonsterLootObject::OnDeactivate() {
  if (auto* marker = gameObject().GetComponent<MapMarker>()) marker->hide();
}
