#pragma once
// A world object's marker on the in-location radar map. So far what world objects touch: its
// category, whether it shows on the map, hiding and showing it, and colouring it as a quest target.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

class MapMarker : public engine::Component {
 public:
  enum class CategoryOfMarkers : int32_t {
    floor = 0,
    other = 1,
    backgroundOfMachineTools = 2,
    machineTools = 3,
    loot = 4,
    fence = 5,
    wall = 6,
    door = 7,
    zombie = 8,
    roof = 9,
  };

  static void Describe(engine::TypeDescription& t);

  // Deactivates the marker image's object when the image still exists.
  void hide();
  // Activates it again, when the image still exists.
  void show();
  void SetGreenColorMarkerToQuest();

  CategoryOfMarkers markerCategory = CategoryOfMarkers::other;
  // False takes the object's marker off the radar map.
  bool isActive = true;
  engine::Ref<engine::Image> markerImage;
};
