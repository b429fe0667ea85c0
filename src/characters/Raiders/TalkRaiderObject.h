#pragma once
// A raider that only answers with a line on the HUD ("Raiders/RaidersGoBos").
#include "locations/InteractionObject.h"

class TalkRaiderObject : public InteractionObject {
 public:
  static constexpr const char* kIcon = "icon_dialog";
  static constexpr const char* kBenchTag = "Bench";
  static constexpr const char* kLineTerm = "Raiders/RaidersGoBos";

  static void Describe(engine::TypeDescription& t);
  static engine::SpritePtr& InteractionIcon();

  // Tag "Bench", the dialog icon.
  void OnCreate() override;
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }
  void ApplyIteraction() override;
};
