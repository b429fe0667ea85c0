#pragma once
// While active, the first stroke on a neighbour's wall records that the player began the raid
// ("isPlayerBeganRaiding" = 1, once: the world map reads it and deletes it with the raid target).
#include <string_view>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

class RaidFlag : public engine::Component {
 public:
  static constexpr std::string_view kKey = "isPlayerBeganRaiding";

  static void Describe(engine::TypeDescription& t) { (void)t; }
  // 1 when the key does not exist yet; otherwise nothing.
  static void SetFlag();

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  engine::Connection connection_;
};
