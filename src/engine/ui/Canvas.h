#pragma once
// The root of a user-interface tree: drawn over the screen (overlay or camera space) or placed
// in the world. Nested canvases take their place from their parent.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Camera;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  static void Describe(TypeDescription& t);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int32_t sortingOrder = 0;
  Ref<GameObject> worldCamera;  // the object carrying the camera, for camera and world space
  float planeDistance = 100;

  // Every canvas brings the engine's event system to life, so its widgets hear the pointer.
  void OnCreate() override;

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // Lays out every layout group of the current engine now (parents before children).
  static void ForceUpdateCanvases();
};

}  // namespace engine
