#pragma once
// A long press on an item picture: past half a second of game time the picture's information
// box opens beside it, once per press, until the finger lifts or leaves.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

class ItemLongPress : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerExitHandler {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnFrame() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  float durationThreshold = 0.5f;
  bool isPointerDown = false;
  bool longPressTriggered = false;
  float timePressStarted = 0;
  std::int32_t itemID = 0;
  glm::vec3 infoBoxPos{0, 0, 0};

 private:
  void Release();
};
