#pragma once
// The registry of a location or home scene: its characters and usable objects announce
// themselves here at their first frame, and it carries the scene's arrival, bunker-exit and
// revival points. Listed objects stay listed when they go; readers skip the dead and the gone.
// A newer registry replaces the older one's component and starts with empty lists.
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "startup/state/Transport.h"

class BaseCharacterController;
class InteractionObject;

class LocationSettings : public engine::SingleInstance<LocationSettings> {
 public:
  // The arrival set-up for one transport.
  struct TransportSettigns {
    Transport TransportType = Transport::Moto;
    engine::Ref<engine::GameObject> ArriveStartPosition;
    engine::Ref<engine::GameObject> ArriveEndPosition;
    float ArriveDriveTime = 2;
    float ArriveWalkTime = 8;
  };

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // The first entry for the transport, or null.
  const TransportSettigns* FindTransport(Transport transport) const;
  // The first entry for GameManager's travel transport, or null (also without a GameManager).
  const TransportSettigns* CurrentTransport() const;

  bool CanArrive = false;
  engine::Ref<engine::GameObject> BunkerEnterPosition;
  engine::Ref<engine::GameObject> ReanimatePosition;
  std::vector<engine::Ref<BaseCharacterController>> EnemyBaseControllers;
  // Every interactable is an InteractionObject; the player reaches it through IInteractable.
  std::vector<engine::Ref<InteractionObject>> Interactables;
  std::vector<TransportSettigns> TransportTypes;
};

// In documents: {"TransportType": 0, "ArriveStartPosition": {"ref": ...},
// "ArriveEndPosition": {"ref": ...}, "ArriveDriveTime": 2, "ArriveWalkTime": 8}; missing members
// keep the defaults.
template <>
struct engine::FieldCodec<LocationSettings::TransportSettigns> {
  static bool Read(const Json& j, LocationSettings::TransportSettigns& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "TransportType", out.TransportType, r) &&
           ReadRecordMember(j, "ArriveStartPosition", out.ArriveStartPosition, r) &&
           ReadRecordMember(j, "ArriveEndPosition", out.ArriveEndPosition, r) &&
           ReadRecordMember(j, "ArriveDriveTime", out.ArriveDriveTime, r) &&
           ReadRecordMember(j, "ArriveWalkTime", out.ArriveWalkTime, r);
  }
  static Json Write(const LocationSettings::TransportSettigns& s, ReferenceResolver& r) {
    return Json{{"TransportType", static_cast<int64_t>(s.TransportType)},
                {"ArriveStartPosition", FieldCodec<Ref<GameObject>>::Write(s.ArriveStartPosition, r)},
                {"ArriveEndPosition", FieldCodec<Ref<GameObject>>::Write(s.ArriveEndPosition, r)},
                {"ArriveDriveTime", s.ArriveDriveTime},
                {"ArriveWalkTime", s.ArriveWalkTime}};
  }
};
