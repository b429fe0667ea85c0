/*
 * Shows one count pack with its gold price and passes the purchase on to the store. FillInfo looks
 * the pack up by key, fills the window and reports the selection to analytics; BuyWithGold later
 * buys whatever ID the last fill left. Closing clears the price and hides the gold button, which
 * the next fill of a count pack switches on again.
 */
#include "store/windows/ItemBuying.h"

#include "analytics/DevToDevVorlane.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "store/catalogue/StorePacks.h"

ENGINE_REGISTER(ItemBuying);

void ItemBuying::Describe(engine::TypeDescription& t) {
  t.Field("ID", &ItemBuying::ID);
  t.Field("itemName", &ItemBuying::itemName);
  t.Field("itemDescription", &ItemBuying::itemDescription);
  t.Field("itemIcon", &ItemBuying::itemIcon);
  t.Field("itemNumber", &ItemBuying::itemNumber);
  t.Field("itemGold", &ItemBuying::itemGold);
  t.Field("goldButton", &ItemBuying::goldButton);
  t.Method("BuyWithGold", &ItemBuying::BuyWithGold);
  t.Method("CloseWindow", &ItemBuying::CloseWindow);
}

void ItemBuying::FillInfo(const std::string& packID) {
  ID = packID;
  const StorePacks* packs = StorePacks::Instance();
  const PackData* pack = packs ? packs->Find(ID) : nullptr;
  // An unknown key leaves the earlier texts standing, though ID has already changed.
  if (pack == nullptr) return;
  if (engine::Text* name = itemName.Get()) name->text = pack->namePackLocalize();
  if (engine::Text* text = itemDescription.Get()) text->text = pack->descriptionLocalize();
  if (engine::Image* picture = itemIcon.Get()) picture->sprite = pack->icon;
  // Packs without a count stop here: they get no price, no gold button and no analytics event.
  if (pack->number <= 0) return;
  if (engine::Text* count = itemNumber.Get()) count->text = platform::culture::FormatInt(pack->number);
  if (engine::GameObject* button = goldButton.Get()) button->SetActive(true);
  if (engine::Text* price = itemGold.Get()) price->text = platform::culture::FormatInt(pack->gold);
  if (auto* analytics = DevToDevVorlane::Instance()) {
    const std::string localName = pack->namePackLocalize();
    const GameManager* manager = GameManager::Instance();
    std::string label = manager ? manager->EnglishName(localName) : localName;
    // Gas packs carry their size in the label, so a pack of 5 ends in "_5" and sizes sharing a
    // name stay apart.
    if (Store::ItemType(ID) == "gas") label += "_" + platform::culture::FormatInt(pack->number);
    analytics->SelectPaidItem(label, "For coins");
  }
}

void ItemBuying::BuyWithGold() {
  Store* store = Store::Instance();
  if (store != nullptr && store->BuyPackForGold(ID)) CloseWindow();
}

void ItemBuying::CloseWindow() {
  if (engine::Text* price = itemGold.Get()) price->text.clear();
  if (engine::GameObject* button = goldButton.Get()) button->SetActive(false);
  gameObject().SetActive(false);
}

// Covers a window switched off from outside, where CloseWindow has not run.
void ItemBuying::OnDeactivate() {
  if (engine::GameObject* button = goldButton.Get()) button->SetActive(false);
}
