#pragma once
// Rewards go into output grids the player may not put items into: opens the grid for one step.
#include <utility>

#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::Pallimor {

// Runs `step` with the collection open to items put in, then sets the permission back.
template <class F>
auto WithPutIn(ItemCollectionBase& collection, F&& step) {
  const bool could = collection.canPutItemsInCollection;
  collection.canPutItemsInCollection = true;
  auto answer = std::forward<F>(step)();
  collection.canPutItemsInCollection = could;
  return answer;
}

}  // namespace Velkin::Pallimor
