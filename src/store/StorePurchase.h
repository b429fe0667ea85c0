#pragma once
// A buy button for real money: asks the platform's billing for the product (the pack key and
// "_1") and, once it answers purchased, hands the pack over through the store's grant: gold for
// a gold tile, one unopened pack for the random-pack window, the rows of a fixed pack.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class PackDetails;
class PackDetailsStatic;

class StorePurchase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  enum class Grant { Gold, Pack, StaticPack };
  // Asks for `packKey`'s product; false when no pack or no kind is known.
  static bool Buy(std::string_view packKey, Grant kind);
  void Press();

  // "gold", "pack" or "static".
  std::string grant;
  // The pack of a tile; the windows' own pack otherwise.
  std::string packID;
  engine::Ref<PackDetails> details;
  engine::Ref<PackDetailsStatic> staticDetails;
};
