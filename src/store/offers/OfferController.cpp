/*
 * Finds an offer by its pack's key; the first match wins, null without one.
 */
#include "store/offers/OfferController.h"

ENGINE_REGISTER(OfferController);

std::shared_ptr<Offer> OfferController::GetOffer(std::string_view id) const {
  for (const auto& offer : offers) {
    if (offer && offer->id == id) return offer;
  }
  return nullptr;
}
