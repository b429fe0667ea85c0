#pragma once
// A picture of the user interface: a sprite tinted by a colour, optionally filled only in part
// (bars, cooldowns).
#include <cstdint>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  static void Describe(TypeDescription& t);

  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int32_t fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float FillAmount() const { return fill_amount_; }
  // Kept within 0..1.
  void FillAmount(float amount);
  // The rectangle takes the sprite's pixel size.
  void SetNativeSize();

 private:
  float fill_amount_ = 1;
};

}  // namespace engine
