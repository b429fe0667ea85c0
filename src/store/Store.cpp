/*
 * Runs the store window and turns purchases into goods. An opening goes through OpenShop, which
 * brings the gold label, the mailbox and the offer tiles up to date before it selects a tab. A
 * sale for gold looks the pack up in the StorePacks catalogue, checks the balance held by
 * GameManager, delivers and then charges. The grants start from a product id, which
 * PackKeyOfProduct cuts down to a catalogue key. BuyPackForGold, BuyGold, BuyPack and
 * BuyStaticPack save to the cloud as their last step, so the save follows their other changes.
 */
#include "store/Store.h"

#include "analytics/DevToDevVorlane.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "inventory/database/ItemManager.h"
#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "store/catalogue/StorePacks.h"
#include "store/mailbox/StoreMailBox.h"
#include "store/offers/OfferController.h"
#include "store/offers/OfferPreview.h"
#include "store/packs/PackOpen.h"
#include "store/windows/Item.h"
#include "store/windows/NotEnoughGold.h"
#include "store/windows/PackDetails.h"

ENGINE_REGISTER(Store);

namespace {
constexpr ItemName kCanister = ItemName::Resources_CanisterWithGasoline;

// Null stands for both cases, no catalogue and no such key. The pointer leads to the catalogue's
// own record, not to a copy.
const PackData* CataloguePack(std::string_view key) {
  const StorePacks* packs = StorePacks::Instance();
  return packs ? packs->Find(key) : nullptr;
}

// The prefix joins the caller's text: "grant: ..." is logged as "Store.grant: ...".
void StoreLine(const std::string& line) { platform::Current().Log().Error("Store." + line); }
}  // namespace

void Store::Describe(engine::TypeDescription& t) {
  t.Field("notEnoughGoldWnd", &Store::notEnoughGoldWnd);
  t.Field("goldText", &Store::goldText);
  t.Field("mainMenuStore", &Store::mainMenuStore);
  t.Field("plusButton", &Store::plusButton);
  t.Field("categories", &Store::categories);
  t.Field("offerPreviews", &Store::offerPreviews);
  t.Field("mailBoxData", &Store::mailBoxData);
  t.Method("OnCoins", &Store::OnCoins);
  t.Method("BuyPackForGold", &Store::BuyPackForGold);
}

void Store::OnCreate() {
  TakeInstance();
  // A reference set beforehand wins; the lookup on the same object only fills an empty one.
  if (!mailBoxData) mailBoxData = gameObject().GetComponent<StoreMailBox>();
}

void Store::OnActivate() {
  if (engine::Button* plus = plusButton.Get())
    plusListener_ = plus->onClick.AddListener(*this, [this] { OnCoins(); });
}

void Store::OnDeactivate() { plusListener_.Disconnect(); }

// ---- Opening

void Store::OpenShop(std::string_view source, std::int32_t category) {
  // Recorded before the object is activated, so whatever runs on activation already finds the new
  // tab and source.
  openedFrom = source;
  currentCategory = category;
  gameObject().SetActive(true);
  RefreshGoldText();
  if (engine::GameObject* panel = mainMenuStore.Get()) panel->SetActive(true);
  if (!mailBoxData) mailBoxData = gameObject().GetComponent<StoreMailBox>();
  if (StoreMailBox* mail = mailBoxData.Get()) mail->UpdateMailInfo(mail->mailInfoStore.Get());
  // Must come before the tab is selected: it shows or hides the offer tab, which may be the one
  // asked for.
  SetActiveOfferPanel();
  // An index outside the list, or an unset toggle, leaves the selection as it was; the window
  // still opens. The sign is tested first because a negative number would turn huge in the cast.
  if (category >= 0 && static_cast<size_t>(category) < categories.size()) {
    if (engine::Toggle* tab = categories[category].Get()) tab->IsOn(true);
  }
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->ShopOpen(std::string(source));
}

void Store::OpenStore(std::string_view source) {
  // The mail count comes from the preferences, so this choice does not depend on the mailbox
  // component.
  const OfferController* offers = OfferController::Instance();
  if (offers != nullptr && offers->AreActiveOffers()) OpenShop(source, OFFER_INDEX_TAB);
  else if (GP_PlayerPrefs::GetInt("MailsCount", 0) > 0) OpenShop(source, MAIL_INDEX_TAB);
  else OpenShop(source, 0);
}

void Store::OnCoins() { OpenShop("plus button", GOLD_INDEX_TAB); }

void Store::RefreshGoldText() {
  const GameManager* manager = GameManager::Instance();
  // Does nothing while either the label or the game manager is absent.
  if (engine::Text* text = goldText.Get(); text != nullptr && manager != nullptr)
    text->text = platform::culture::FormatFloat(manager->gold());
}

void Store::SetActiveOfferPanel() {
  const OfferController* offers = OfferController::Instance();
  const bool active = offers != nullptr && offers->AreActiveOffers();
  engine::Toggle* tab =
      static_cast<size_t>(OFFER_INDEX_TAB) < categories.size() ? categories[OFFER_INDEX_TAB].Get() : nullptr;
  if (!active) {
    if (tab) tab->gameObject().SetActive(false);
    return;
  }
  if (tab) tab->gameObject().SetActive(true);
  // Gives each tile the first offer whose id equals its pack id. A tile without such an offer
  // keeps its current state, and one whose offer can't be bought now is hidden.
  for (const auto& ref : offerPreviews) {
    OfferPreview* tile = ref.Get();
    if (tile == nullptr) continue;
    for (const auto& offer : offers->offers) {
      if (!offer || offer->id != tile->packID) continue;
      tile->currentOffer = offer;
      tile->gameObject().SetActive(offer->CanBeBought());
      break;
    }
  }
}

std::string Store::GetCategory() const {
  for (const auto& toggle : categories) {
    if (toggle && toggle->IsOn()) return toggle->gameObject().Name();
  }
  return "";
}

// ---- Buying for gold

bool Store::BuyPackForGold(const std::string& ID) {
  // Both lookups are settled before anything changes, so a refusal leaves gold and mailbox
  // untouched.
  const PackData* pack = CataloguePack(ID);
  GameManager* manager = GameManager::Instance();
  if (pack == nullptr || manager == nullptr) {
    StoreLine("BuyPackForGold: no pack \"" + ID + "\" or no game manager");
    return false;
  }
  const float gold = manager->gold();
  const std::int32_t price = pack->gold;
  // The balance has to stay above zero: a price of 75 is refused at 75 gold and accepted at 76,
  // which leaves 1.
  if (gold - static_cast<float>(price) <= 0) {
    if (NotEnoughGold* notice = notEnoughGoldWnd.Get()) {
      notice->gameObject().SetActive(true);
      notice->FillInfo(*pack);
    }
    return false;
  }
  // The type picks the delivery and also labels the sale for analytics. Fuel is mailed as
  // canisters, so pack_4 posts a count of 10; boosters extend the experience time at once.
  const std::string type = ItemType(ID);
  if (type == "gas") StoreMailBox::NewMailItem(static_cast<std::int32_t>(kCanister), pack->number, 0);
  else if (type == "xp") BuyXP(ID);
  // Charges from the balance read at the start, so a delivery step that changed the gold would
  // have its change overwritten here.
  manager->SaveGold(gold - static_cast<float>(price));
  RefreshGoldText();
  if (auto* analytics = DevToDevVorlane::Instance())
    analytics->InAppPurchase(pack->namePackEnglish(), type, pack->number, price, "Gold");
  CloudSaveController::SaveGame();
  return true;
}

std::string Store::ItemType(std::string_view ID) {
  // These keys mirror the count packs of the catalogue. A new fuel or booster pack belongs in this
  // list too, since BuyPackForGold chooses the delivery by the text returned here.
  if (ID == "pack_4" || ID == "pack_5" || ID == "pack_6") return "gas";
  if (ID == "pack_11" || ID == "pack_12" || ID == "pack_13" || ID == "pack_14" || ID == "pack_50")
    return "xp";
  return "";
}

void Store::BuyXP(const std::string& packID) {
  // Settles the offer first, if the pack has one; the days are added either way.
  TryBuyOffer(packID);
  if (const PackData* pack = CataloguePack(packID)) AddXP(pack->number);
}

void Store::AddXP(std::int32_t days) {
  const platform::DateTime now = platform::Current().Clock().LocalNow();
  const GameManager* manager = GameManager::Instance();
  platform::DateTime end;
  if (manager != nullptr) {
    end = manager->ExperienceTime();
  } else if (auto parsed = platform::culture::ParseDateTime(GP_PlayerPrefs::GetString("ExperienceTime"))) {
    // Without a game manager the stored text is used. If that does not parse, end keeps its
    // default value.
    end = *parsed;
  }
  // Time still running is kept: with 2 days left, 3 more end 5 days from now; with an end already
  // past, they end 3 days from now.
  const platform::DateTime base = now < end ? end : now;
  const platform::DateTime next = base + platform::TickSpan(days * platform::DateTime::kTicksPerDay);
  GP_PlayerPrefs::SetString("ExperienceTime", platform::culture::FormatDateTime(next));
  // The HUD checks the booster after the new end is stored.
  if (Status* hud = Status::Instance()) hud->CheckXpBooster();
}

// ---- Grants

std::string Store::PackKeyOfProduct(std::string_view productId) {
  // Guards the subtraction below, which is unsigned and would wrap for a shorter id.
  if (productId.size() < 2) {
    StoreLine("grant: \"" + std::string(productId) + "\" is no product id");
    return "";
  }
  // Cuts the last two characters whatever they are: "pack_31_1" becomes "pack_31". The catalogue
  // lookup then decides whether the rest is a key.
  std::string key(productId.substr(0, productId.size() - 2));
  if (CataloguePack(key) == nullptr) {
    StoreLine("grant: \"" + std::string(productId) + "\" names no pack");
    return "";
  }
  return key;
}

bool Store::BuyGold(const std::string& productId) {
  const std::string key = PackKeyOfProduct(productId);
  GameManager* manager = GameManager::Instance();
  if (key.empty() || manager == nullptr) return false;
  // The lookup needs no null check, because a key that is not empty was already found in the
  // catalogue. For a gold pack the field gold is the amount granted, not a price.
  manager->SaveGold(manager->gold() + static_cast<float>(CataloguePack(key)->gold));
  TryBuyOffer(key);
  RefreshGoldText();
  CloudSaveController::SaveGame();
  return true;
}

bool Store::BuyPack(const std::string& productId, std::int32_t number) {
  const std::string key = PackKeyOfProduct(productId);
  if (key.empty()) return false;
  // Unopened packs are counted under a preference per pack: with 2 in "Store_pack_24", a grant of
  // 1 stores 3. The count is written before the two windows below are told to update.
  GP_PlayerPrefs::SetInt("Store_" + key, GP_PlayerPrefs::GetInt("Store_" + key, 0) + number);
  TryBuyOffer(key);
  if (engine::GameObject* details = engine::GameObject::Find("PackDetailsWnd")) {
    if (auto* window = details->GetComponent<PackDetails>()) window->UpdatePackNumber();
  }
  if (engine::GameObject* opening = engine::GameObject::Find("PackOpenWnd")) {
    if (auto* window = opening->GetComponent<PackOpen>()) window->UpdatePackName();
  }
  CloudSaveController::SaveGame();
  return true;
}

bool Store::BuyStaticPack(const std::string& productId) {
  const std::string key = PackKeyOfProduct(productId);
  if (key.empty()) return false;
  TryBuyOffer(key);
  // Holds a share of the list, so the rows stay alive throughout the loop.
  const StoreRowsPtr rows = CataloguePack(key)->pack;
  for (const StoreItem& row : *rows) {
    // Revives go to the game manager's counter instead of the mailbox: pack_36 adds 1 revive and
    // posts its other three rows.
    if (row.item == ItemName::Heal_Reanimator) BuyReanimator(row.number);
    else StoreMailBox::NewMailItem(static_cast<std::int32_t>(row.item), row.number, 0);
  }
  CloudSaveController::SaveGame();
  return true;
}

void Store::BuyReanimator(std::int32_t number) {
  // Makes no cloud save of its own; BuyStaticPack makes one after its last row.
  if (GameManager* manager = GameManager::Instance()) manager->SaveReanimator(manager->reanimator() + number);
  else StoreLine("BuyReanimator: no game manager");
}

void Store::GiftBox(const std::string& packID) {
  const PackData* pack = CataloguePack(packID);
  // An unknown pack is passed over without a log line. Every row is mailed, with no separate path
  // for revives.
  if (pack == nullptr) return;
  for (const StoreItem& row : *pack->pack)
    StoreMailBox::NewMailItem(static_cast<std::int32_t>(row.item), row.number, 0);
}

void Store::TryBuyOffer(const std::string& id) {
  const OfferController* offers = OfferController::Instance();
  const auto offer = offers ? offers->GetOffer(id) : nullptr;
  // Most grants call this without knowing whether an offer exists, so finding none is a normal
  // outcome.
  if (!offer) return;
  offer->Buy();
  // More than one tile may show the same pack, so the loop goes on after a match.
  for (const auto& ref : offerPreviews) {
    if (OfferPreview* tile = ref.Get(); tile != nullptr && tile->packID == offer->id)
      tile->gameObject().SetActive(false);
  }
}

// ---- Shared

std::int32_t Store::Choose(const std::vector<float>& list) {
  // Entries are sums of the weights so far: weights 20, 30 and 10 arrive as 20, 50, 60. A draw of
  // 35 picks index 1, and so does 20, because the test is strict. A weight of zero repeats the sum
  // before it and is not picked in this pass.
  if (list.empty()) return -1;
  const float last = list.back();
  const float r = platform::Current().Random().Range(0.0f, last);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] > r) return static_cast<std::int32_t>(i);
  }
  // A draw of the very total: the last candidate that has a weight.
  for (size_t i = 0; i < list.size(); ++i) {
    // Trailing zero weights repeat the total, so the first match counts: in 20, 50, 50 a draw of
    // 50 gives index 1.
    if (list[i] == last) return static_cast<std::int32_t>(i);
  }
  // Reached only when the total is not a number, which equals nothing, not even itself.
  return static_cast<std::int32_t>(list.size() - 1);
}

// Expects the common rows first, at most six of them, then the rare ones. For pack_24, rows 0 to 3
// fill slots 0 to 3, slots 4 and 5 are hidden, and rows 4 to 6 appear in slots 6 to 8.
void Store::FillItemsInfo(const StoreRows& pack, const std::vector<engine::Ref<Item>>& slots,
                          const std::vector<engine::SpritePtr>& itemBG) {
  const auto background = [&itemBG](size_t i) { return i < itemBG.size() ? itemBG[i] : nullptr; };
  size_t lastShown = 0;
  size_t cursor = 0;
  for (size_t s = 0; s < slots.size(); ++s) {
    Item* slot = slots[s].Get();
    // An unset slot from 6 on uses up no row, since the cursor moves only further down.
    if (slot == nullptr) continue;
    slot->Reset(background(0));
    bool visible = false;
    if (s < 6) {
      // Common means a weight of exactly 99.
      if (s < pack.size() && pack[s].chanceBox == 99) {
        slot->Show(pack[s]);
        lastShown = s;
      }
      visible = s <= lastShown;
      // Remembers the last common row, so that slot 6 starts with the row after it, however many
      // of the first six slots stayed empty.
      cursor = lastShown;
    } else {
      ++cursor;
      if (cursor < pack.size()) {
        const StoreItem& row = pack[cursor];
        slot->Show(row);
        const size_t bg = RarityBackground(row.chanceBox);
        // Zero means the weight is no rarity step; the slot is then hidden although it was filled.
        if (bg != 0) {
          visible = true;
          if (slot->itemBG) slot->itemBG->sprite = background(bg);
        }
      }
    }
    if (!visible) slot->Hide();
  }
}
