#pragma once
// The small health and mana bar over a kit character, drawn in the immediate-mode pass.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/gui/GuiSkin.h"
#include "engine/resources/Sprite.h"

class CharacterStatus;

class CharacterHUD : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnDrawGui() override;

  engine::GuiSkinPtr Skin;
  bool AlwayShow = false;  // the kit's spelling
  float Distance = 40;
  engine::SpritePtr Bar_bg;
  engine::SpritePtr Bar_hp;
  engine::SpritePtr Bar_sp;
  engine::Ref<CharacterStatus> character;

  // The width of a fill of `value` out of `maximum` in a bar 80 wide: none for a maximum of 0 or
  // less, and never outside the bar.
  static float FillWidth(int32_t value, int32_t maximum);
};
