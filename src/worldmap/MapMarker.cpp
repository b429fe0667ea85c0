/*
 * Shows, hides or recolours a marker's image, and does nothing when the image is gone.
 */
#include "worldmap/MapMarker.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(MapMarker);

void MapMarker::Describe(engine::TypeDescription& t) {
  t.Field("markerCategory", &MapMarker::markerCategory);
  t.Field("isActive", &MapMarker::isActive);
  t.Field("markerImage", &MapMarker::markerImage);
  t.Method("hide", &MapMarker::hide);
  t.Method("show", &MapMarker::show);
}

void MapMarker::hide() {
  // Switches the image's object and leaves `isActive` as it was, so the two can differ.
  if (markerImage) markerImage->gameObject().SetActive(false);
}

void MapMarker::show() {
  if (markerImage) markerImage->gameObject().SetActive(true);
}

void MapMarker::SetGreenColorMarkerToQuest() {
  if (markerImage) markerImage->color = glm::vec4(0, 1, 0, 1);
}
