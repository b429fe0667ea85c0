#pragma once
// The loot choice of a breakable neighbour-base piece: of its containers, option 0 is the one
// that holds restored contents; on the first visit one of the others is chosen (a "Big_box" by
// its number, anything else at random) and generates its loot.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace Velkin::Pallimor {
class BoxTrigger;
}
class AnothersWallObject;

class GeneratorSelection : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  // The choice: on the first visit with several options by BigBoxNumber or at random, otherwise
  // option 0 with its active state as it is.
  void OnBegin() override;

  // Option BigBoxNumber, or a random one of 1..count-1 when it is 0 or no option; option 0
  // alone when there are fewer than two.
  void EnableRandomGenerator();
  void EnableLoot();
  void DisableLoot();

  engine::Ref<::AnothersWallObject> AnothersWallObject;
  // 0: choose at random.
  int32_t BigBoxNumber = 0;
  engine::Ref<Velkin::Pallimor::BoxTrigger> CurrentLoot;
  bool IsFirst = false;
  std::vector<engine::Ref<Velkin::Pallimor::BoxTrigger>> LootOptions;
  std::string UniqueName;

 private:
  // Option i becomes the current loot, named after the piece; `activate` shows it.
  void Choose(size_t index, bool activate);
  bool ValidOption(int32_t index) const;
};
