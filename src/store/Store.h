#pragma once
// The store window's controller on the "Store" object of "StoreMain", beside its mailbox: opens
// the window on a tab, keeps the gold text, shows the offer tab while offers run, sells count
// packs (fuel, experience boosters) for gold and holds the grants of gold, packs, fixed packs and
// revives. Every item a purchase or grant delivers is posted to the mailbox. It also holds the
// one weighted draw of the store and the contents list of a random pack.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Toggle.h"
#include "store/catalogue/StoreItem.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class Item;
class NotEnoughGold;
class OfferPreview;
class PackData;
class StoreMailBox;

class Store : public engine::SingleInstance<Store> {
 public:
  static void Describe(engine::TypeDescription& t);
  // The store of the current scene: the one created last. Absent once its object is gone.
  void OnCreate() override;
  void OnRemove() override { ReleaseInstance(); }
  // The plus button opens the gold tab only while the store is active.
  void OnActivate() override;
  void OnDeactivate() override;

  static constexpr std::int32_t MAIL_INDEX_TAB = 6;
  static constexpr std::int32_t OFFER_INDEX_TAB = 7;
  static constexpr std::int32_t GOLD_INDEX_TAB = 4;

  // ---- Opening
  // Shows the main panel on the tab `category`; `source` labels the opening for analytics.
  void OpenShop(std::string_view source, std::int32_t category);
  // On the offers while offers run, else on the mail while mails wait, else on the first tab.
  void OpenStore(std::string_view source);
  void OnCoins();
  void RefreshGoldText();
  // Shows the offer tab and its tiles only while offers run.
  void SetActiveOfferPanel();
  // The object name of the first tab toggle switched on, or an empty text.
  std::string GetCategory() const;

  // ---- Buying for gold
  // Refused, with the not-enough-gold notice, unless the gold exceeds the price.
  bool BuyPackForGold(const std::string& ID);
  // "gas" for the fuel packs, "xp" for the boosters, else empty.
  static std::string ItemType(std::string_view ID);
  void BuyXP(const std::string& packID);
  // Extends the double experience by `days` from the later of now and its stored end; needs no
  // live store.
  static void AddXP(std::int32_t days);

  // ---- Grants: each takes a product id, the pack key and two more characters, and answers
  // false, granting nothing, for one that names no pack.
  bool BuyGold(const std::string& productId);
  bool BuyPack(const std::string& productId, std::int32_t number);
  bool BuyStaticPack(const std::string& productId);
  void BuyReanimator(std::int32_t number);
  void GiftBox(const std::string& packID);
  void TryBuyOffer(const std::string& id);
  // The pack key of a product id, or empty (with a line) when it names no pack.
  static std::string PackKeyOfProduct(std::string_view productId);

  // ---- Shared with the packs and the wheel
  // Index of the candidate drawn from running totals of weights (-1 for an empty list).
  static std::int32_t Choose(const std::vector<float>& list);
  // Common rows in slots 0 to 5, rare rows from slot 6 on their rarity backgrounds.
  void FillItemsInfo(const StoreRows& pack, const std::vector<engine::Ref<Item>>& slots,
                     const std::vector<engine::SpritePtr>& itemBG);

  engine::Ref<NotEnoughGold> notEnoughGoldWnd;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::GameObject> mainMenuStore;
  engine::Ref<engine::Button> plusButton;
  // The tab toggles in order: 0 the first tab, 4 gold, 5 medicine, 6 mailbox, 7 special offers.
  std::vector<engine::Ref<engine::Toggle>> categories;
  std::vector<engine::Ref<OfferPreview>> offerPreviews;
  engine::Ref<StoreMailBox> mailBoxData;

  // The last opening's tab and source.
  std::int32_t currentCategory = 0;
  std::string openedFrom;

 private:
  engine::Connection plusListener_;
};
