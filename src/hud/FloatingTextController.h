#pragma once
// The floating texts over characters: damage ("-8"), healing ("+ 5"). One controller on the
// scene's canvas shows them from a pool of 30 rows made from the row template
// "Prefabs/PopupTextParent"; a request it cannot serve (no controller yet, no free row) is
// dropped. Every request is also kept, bounded, in order, so what a fight asked for can be read
// back.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class FloatingTextMy;

class FloatingTextController : public engine::SingleInstance<FloatingTextController> {
 public:
  static constexpr std::size_t poolObjectsCount = 30;
  static constexpr std::string_view kRowTemplate = "Prefabs/PopupTextParent";
  // The share of the rectangle by which a text strays from its point on each axis.
  static constexpr float kJitter = 0.04f;

  struct Request {
    std::string text;
    engine::Ref<engine::GameObject> location;
  };

  static void Describe(engine::TypeDescription& t);
  // Shows the text over the location's world position.
  static void CreateFloatingText(const std::string& text, engine::Transform* location);
  // Every text asked for under the installed services, oldest first, shown or not.
  static std::vector<Request>& Requests();
  // The row template shared by every controller, loaded on first need; null when it cannot be.
  static FloatingTextMy* PopupText();

  // The most recently created controller becomes the instance.
  void OnCreate() override;
  void OnRemove() override;
  // Builds the pool once.
  void Initialize();

  bool isInitialized = false;
  engine::Ref<engine::RectTransform> rect;
  // In creation order; a row is free while its object is hidden.
  std::vector<engine::Ref<FloatingTextMy>> floatingTextPool;

 private:
  void Show(const std::string& text, engine::Transform* location);
};
