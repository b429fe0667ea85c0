#pragma once
// The not-enough-gold notice: names the gold of the first gold pack, in the order of the table,
// that exceeds a price.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class LocalisationParams;
}
class PackData;

class NotEnoughGold : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  // Sets "value" of the text to the first gold above the pack's price; keeps it when none is.
  void FillInfo(const PackData& pack);
  void FillInfo(std::string_view packID);
  void FillInfo(std::int32_t price);

  // The gold packs in order, with the gold each grants.
  std::vector<std::pair<std::string, std::int32_t>> gold;
  engine::Ref<engine::LocalisationParams> description;

 private:
  void FillTable();
};
