/*
 * Makes the offer tile known to the engine's type registry.
 */
#include "store/offers/OfferPreview.h"

ENGINE_REGISTER(OfferPreview);
