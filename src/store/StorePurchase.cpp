/*
 * Turns a button press into a billing request and its answer into a store grant. Press works out
 * the pack key and the kind of grant, and Buy sends the request. The answer arrives in a callback
 * that calls the matching grant of Store.
 */
#include "store/StorePurchase.h"

#include "platform/Services.h"
#include "store/Store.h"
#include "store/windows/PackDetails.h"
#include "store/windows/PackDetailsStatic.h"

ENGINE_REGISTER(StorePurchase);

void StorePurchase::Describe(engine::TypeDescription& t) {
  t.Field("grant", &StorePurchase::grant);
  t.Field("packID", &StorePurchase::packID);
  t.Field("details", &StorePurchase::details);
  t.Field("staticDetails", &StorePurchase::staticDetails);
  t.Method("Press", &StorePurchase::Press);
}

bool StorePurchase::Buy(std::string_view packKey, Grant kind) {
  if (packKey.empty()) return false;
  // The suffix has two characters because Store::PackKeyOfProduct cuts two off again: "pack_31" is
  // asked for as "pack_31_1".
  const std::string productId = std::string(packKey) + "_1";
  // Captures copies, since the answer may come after Buy has returned.
  platform::Current().Payments().Purchase(productId, [productId, kind](platform::PurchaseResult result) {
    if (result != platform::PurchaseResult::Purchased) {
      platform::Current().Log().Info("StorePurchase: " + productId + " not bought");
      return;
    }
    // Looked up when the answer arrives, because the scene's store may have changed since the
    // request.
    Store* store = Store::Instance();
    bool granted = false;
    if (store != nullptr) {
      switch (kind) {
        case Grant::Gold: granted = store->BuyGold(productId); break;
        case Grant::Pack: granted = store->BuyPack(productId, 1); break;
        case Grant::StaticPack: granted = store->BuyStaticPack(productId); break;
      }
    }
    if (!granted) platform::Current().Log().Error("StorePurchase: " + productId + " bought but not granted");
  });
  // True means the request was made, not that the purchase went through.
  return true;
}

void StorePurchase::Press() {
  std::string key = packID;
  // The button's own pack comes first, then the random-pack window's, then the fixed-pack
  // window's. If all are empty, Buy returns false and asks for nothing.
  if (key.empty() && details) key = details->ID;
  if (key.empty() && staticDetails) key = staticDetails->ID;
  Grant kind;
  if (grant == "gold") kind = Grant::Gold;
  else if (grant == "pack") kind = Grant::Pack;
  else if (grant == "static") kind = Grant::StaticPack;
  else {
    platform::Current().Log().Error("StorePurchase: no grant \"" + grant + "\"");
    return;
  }
  Buy(key, kind);
}
