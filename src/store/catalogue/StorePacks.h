#pragma once
// The store's catalogue: every pack by key, built in memory when the first catalogue object is
// created and never saved. Everything else reads it through `StorePacks::Instance()`; only the
// draws change it, through the rows' `inBox` marks.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "store/catalogue/PackData.h"

class StorePacks : public engine::SingleInstance<StorePacks> {
 public:
  static void Describe(engine::TypeDescription& t);
  // The first live catalogue fills its tables; one created beside it keeps them empty.
  void OnCreate() override;
  void OnRemove() override { ReleaseInstance(); }

  // The record of a key, or null for a key outside the catalogue.
  const PackData* Find(std::string_view key) const;
  PackData* Find(std::string_view key);

  // Pictures set on the template: the packs' (27) and the offer popups'.
  std::vector<engine::SpritePtr> packIcons;
  std::vector<engine::SpritePtr> offerIcons;

  std::map<std::string, PackData, std::less<>> packs;

  // The row lists the records hold; `pack0` is in no record: the prize wheel's base list.
  StoreRowsPtr pack0 = Fresh(), pack1 = Fresh(), pack2 = Fresh(), pack3 = Fresh(), pack7 = Fresh(),
               pack8 = Fresh(), pack9 = Fresh(), pack10 = Fresh(), pack19 = Fresh(), pack21 = Fresh(),
               pack22 = Fresh(), pack47 = Fresh(), pack39 = Fresh(), pack40 = Fresh(), pack41 = Fresh(),
               pack42 = Fresh(), pack43 = Fresh(), pack44 = Fresh(), pack45 = Fresh(), pack46 = Fresh(),
               pack48 = Fresh(), pack51 = Fresh(), pack53 = Fresh(), pack54 = Fresh(), pack55 = Fresh(),
               pack56 = Fresh(), packGift1 = Fresh();

 private:
  static StoreRowsPtr Fresh() { return std::make_shared<StoreRows>(); }
  void Fill();
};
