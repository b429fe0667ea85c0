/*
 * Fills a store tile from the catalogue whenever the tile becomes active, and opens a window for
 * its pack on request. Both opening methods hand over the same itemBuyingWnd object together with
 * packID; they differ only in which store_windows helper receives it.
 */
#include "store/windows/ItemPreview.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/culture/IntegerText.h"
#include "store/catalogue/StorePacks.h"
#include "store/windows/StoreWindows.h"

ENGINE_REGISTER(ItemPreview);

void ItemPreview::Describe(engine::TypeDescription& t) {
  t.Field("packID", &ItemPreview::packID);
  t.Field("itemName", &ItemPreview::itemName);
  t.Field("itemDescription", &ItemPreview::itemDescription);
  t.Field("itemNumber", &ItemPreview::itemNumber);
  t.Field("itemPrice", &ItemPreview::itemPrice);
  t.Field("itemBuyingWnd", &ItemPreview::itemBuyingWnd);
  t.Method("OpenItemBuyingWnd", &ItemPreview::OpenItemBuyingWnd);
  t.Method("OpenPackDetailsStaticWnd", &ItemPreview::OpenPackDetailsStaticWnd);
}

void ItemPreview::OnActivate() {
  const StorePacks* packs = StorePacks::Instance();
  const PackData* pack = packs ? packs->Find(packID) : nullptr;
  // Without a catalogue or a matching pack the tile keeps the texts it already has.
  if (pack == nullptr) return;
  if (engine::Text* name = itemName.Get()) name->text = pack->namePackLocalize();
  if (engine::Text* text = itemDescription.Get()) text->text = pack->descriptionLocalize();
  // Only count packs go on to a count and price; for others those two texts stay as they were set.
  if (pack->number <= 0) return;
  if (engine::Text* count = itemNumber.Get()) count->text = platform::culture::FormatInt(pack->number);
  if (engine::Text* price = itemPrice.Get()) price->text = platform::culture::FormatInt(pack->gold);
}

void ItemPreview::OpenItemBuyingWnd() { store_windows::OpenItemBuying(itemBuyingWnd.Get(), packID); }
void ItemPreview::OpenPackDetailsStaticWnd() {
  store_windows::OpenPackDetailsStatic(itemBuyingWnd.Get(), packID);
}
