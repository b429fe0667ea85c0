#pragma once
// A tile of the store's offer tab. So far what the store sets on it: the pack it shows and the
// offer it belongs to; its drawing comes with the offers.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class Offer;

class OfferPreview : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t) { t.Field("packID", &OfferPreview::packID); }

  std::string packID;
  std::weak_ptr<Offer> currentOffer;
};
