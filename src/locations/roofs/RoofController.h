#pragma once
// A room's trigger volume: the room's roof and the radar markers on it hide while the player is
// inside. Rooms of one building that share a RoofCondition keep its upper parts hidden while the
// player is in any of them; a room numbered -1 takes no part (and its markers stay hidden once
// visited). A number beyond the condition's flags is refused at begin and acts as -1.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}
class MapMarker;
class RoofCondition;

class RoofController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  engine::Ref<RoofCondition> _roofCondition;
  engine::Ref<engine::GameObject> roof;
  int32_t roomNumber = -1;
  std::vector<engine::Ref<MapMarker>> _arrayRoofMarkers;

 private:
  void Markers(bool shown) const;
  void Collection(bool shown) const;
  bool RoofShown() const;
};
