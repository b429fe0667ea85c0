#pragma once
// One item of a saved container, as the location value stores it:
// {"id":…,"amount":…,"durability":…,"index":…} in this member order.
#include <cstdint>
#include <nlohmann/json.hpp>

struct SaveItem {
  SaveItem() = default;
  SaveItem(uint32_t id, uint32_t amount, int32_t durability, int32_t index)
      : id(id), amount(amount), durability(durability), index(index) {}

  uint32_t id = 0;
  uint32_t amount = 0;
  int32_t durability = 0;
  int32_t index = 0;

  nlohmann::ordered_json ToJsonValue() const;
  // Members that are missing or of the wrong kind keep their defaults.
  static SaveItem FromJsonValue(const nlohmann::ordered_json& value);
};
