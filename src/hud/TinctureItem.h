#pragma once
// One buff slot of the HUD: the active potion's icon, its bonus ("+ 10%") and its time left as
// minutes and seconds ("02:06"). The inventory window hands it the time left every frame.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TinctureItem : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // "mm:ss" of a time left: whole minutes (at least two digits), seconds rounded halves to even,
  // 60 rounded seconds carried into the minutes. Negative or non-finite times read 00:00.
  static std::string FormatTime(double totalSeconds);

  // The bonuses of both buffs from the stored values; the text shows this slot's.
  void Parameters();
  void TinctureTimer(float totalSeconds);

  engine::Ref<engine::Image> tinctureIcon;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Text> parameter;
  // 0 damage resistance, 1 melee damage.
  std::int32_t id = 0;

 private:
  // The bonuses of the last refresh: [0] resistance, [1] melee damage.
  std::array<float, 2> info{};
};
