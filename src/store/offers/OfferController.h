#pragma once
// The special offers' manager. So far what the store asks of it: the offer list (empty until the
// offers exist), whether any runs, and the offer of a key.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"
#include "store/offers/Offer.h"

class OfferController : public engine::SingleInstance<OfferController> {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  virtual bool AreActiveOffers() const { return false; }
  // The offer whose `id` is the key, or null.
  std::shared_ptr<Offer> GetOffer(std::string_view id) const;

  std::vector<std::shared_ptr<Offer>> offers;
};
