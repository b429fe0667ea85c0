#pragma once
// A text showing the game's time of day, "07:05".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

class WorldTimeText : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::Text> _text;
};
