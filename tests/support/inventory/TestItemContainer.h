#pragma once
// A placed box as the container savers see it: a unique name and its places.
#include <string>
#include <utility>

#include "engine/Component.h"
#include "inventory/collections/IInventoryItemContainer.h"

namespace vorlane::testing {

class TestItemContainer : public engine::Component, public Velkin::Pallimor::IInventoryItemContainer {
 public:
  const std::string& uniqueName() const override { return name_; }
  void uniqueName(std::string value) override { name_ = std::move(value); }
  const Items& items() const override { return items_; }
  void items(Items value) override { items_ = std::move(value); }

 private:
  std::string name_;
  Items items_;
};

}  // namespace vorlane::testing
