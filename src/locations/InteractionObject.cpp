/*
 * Holds the parts of the interactable base that need a lookup or a fallback, and the registration
 * with the location. The shared icon and inventory flag live with the platform services when these
 * are installed and in a local static otherwise, so a reference taken before installation is not
 * the slot used afterwards.
 */
#include "locations/InteractionObject.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "player/ResourceController.h"

ENGINE_REGISTER(InteractionObject);

namespace {

struct InteractionSharedState {
  engine::SpritePtr icon;
  bool hasChecked = false;
};

InteractionSharedState& Shared() {
  if (platform::Installed()) return platform::Current().State<InteractionSharedState>();
  static InteractionSharedState without_services;
  return without_services;
}

}  // namespace

void InteractionObject::Describe(engine::TypeDescription& t) {
  t.Field("RequiredInstrument", &InteractionObject::RequiredInstrument);
  t.Field("ObjectPoint", &InteractionObject::ObjectPoint);
  t.Field("MinimumInteractionDistance", &InteractionObject::MinimumInteractionDistance);
  t.Field("MaximumInteractionDistance", &InteractionObject::MaximumInteractionDistance);
  t.Field("InteractionPosition", &InteractionObject::InteractionPosition);
  t.Field("InstrumentDurabilityChange", &InteractionObject::InstrumentDurabilityChange);
  t.Field("interactionType", &InteractionObject::interactionType);
  t.Field("ObjectName", &InteractionObject::ObjectName);
  t.Field("InteractionTime", &InteractionObject::InteractionTime);
  t.Field("canInteract", &InteractionObject::canInteract);
}

engine::SpritePtr& InteractionObject::InteractionIcon() { return Shared().icon; }

bool& InteractionObject::hasChecked() { return Shared().hasChecked; }

engine::Transform& InteractionObject::GetObjectPoint() {
  return ObjectPoint ? ObjectPoint->transform() : transform();
}

// Fills the stored list itself, so callers may read the first element without checking for an
// empty list.
const std::vector< ::RequiredInstrument>& InteractionObject::GetRequiredInstruments() {
  if (RequiredInstrument.empty()) RequiredInstrument.push_back(::RequiredInstrument::None);
  return RequiredInstrument;
}

// A found controller is kept; when the object has none, the lookup runs again on each call.
ResourceController* InteractionObject::GetResourceController() {
  if (!_rc) _rc = gameObject().GetComponent<ResourceController>();
  return _rc.Get();
}

// The search before adding keeps the list free of duplicates if this object is already registered.
void InteractionObject::OnBegin() {
  auto* registry = LocationSettings::Instance();
  if (registry == nullptr) return;
  auto& list = registry->Interactables;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}
