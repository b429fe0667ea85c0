/*
 * Fills a pack tile with its name, picture and first few items, plus a "+n" text for the rows that
 * have no picture. The rows are remembered at creation, while names, description and icon are
 * looked up again at each activation. The three opening methods pass the same packDetailsWnd
 * object and packID to different store_windows helpers.
 */
#include "store/windows/PackPreview.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/database/ItemManager.h"
#include "platform/culture/IntegerText.h"
#include "store/catalogue/StorePacks.h"
#include "store/windows/StoreWindows.h"

ENGINE_REGISTER(PackPreview);

void PackPreview::Describe(engine::TypeDescription& t) {
  t.Field("packID", &PackPreview::packID);
  t.Field("packName", &PackPreview::packName);
  t.Field("packDescription", &PackPreview::packDescription);
  t.Field("packIcon", &PackPreview::packIcon);
  t.Field("itemIcons", &PackPreview::itemIcons);
  t.Field("itemNumbers", &PackPreview::itemNumbers);
  t.Field("restNumber", &PackPreview::restNumber);
  t.Field("packDetailsWnd", &PackPreview::packDetailsWnd);
  t.Method("OpenPackDetailsWnd", &PackPreview::OpenPackDetailsWnd);
  t.Method("OpenPackDetailsStaticWnd", &PackPreview::OpenPackDetailsStaticWnd);
  t.Method("OpenItemBuyingWnd", &PackPreview::OpenItemBuyingWnd);
}

void PackPreview::OnCreate() {
  const StorePacks* packs = StorePacks::Instance();
  // If the catalogue or the pack is not there yet, basePack stays null and OnActivate falls back
  // to the rows it finds itself.
  if (const PackData* pack = packs ? packs->Find(packID) : nullptr) basePack = pack->pack;
}

void PackPreview::OnActivate() {
  const StorePacks* packs = StorePacks::Instance();
  const PackData* pack = packs ? packs->Find(packID) : nullptr;
  // An unknown pack leaves the whole tile as it was, the remaining number included.
  if (pack == nullptr) return;
  if (engine::Text* name = packName.Get()) name->text = pack->namePackLocalize();
  if (engine::Text* text = packDescription.Get()) text->text = pack->descriptionLocalize();
  if (engine::Image* picture = packIcon.Get()) picture->sprite = pack->icon;
  const StoreRows& rows = basePack ? *basePack : *pack->pack;
  const auto* database = Velkin::Pallimor::ItemManager::Database();
  for (size_t k = 0; k < itemIcons.size(); ++k) {
    // A tile has no more pictures than its pack has rows; a shorter pack leaves the rest as set.
    if (k >= rows.size()) break;
    if (engine::Image* picture = itemIcons[k].Get()) {
      const auto& entry = database ? database->Item(rows[k].item) : nullptr;
      picture->sprite = entry ? entry->icon() : nullptr;
    }
    // The number list may be shorter than the icon list; pictures past its end simply get no
    // count.
    if (k < itemNumbers.size()) {
      if (engine::Text* count = itemNumbers[k].Get())
        count->text = rows[k].number > 1 ? platform::culture::FormatInt(rows[k].number) : "";
    }
  }
  // Seven rows with four pictures give "+3". Both sizes are made signed before subtracting,
  // because an unsigned difference would wrap to a huge number when the pack has fewer rows than
  // the tile has pictures.
  if (engine::Text* rest = restNumber.Get())
    rest->text = "+" + platform::culture::FormatInt(static_cast<std::int64_t>(rows.size()) -
                                                    static_cast<std::int64_t>(itemIcons.size()));
}

// The key travels with the window, so one details window can serve several tiles.
void PackPreview::OpenPackDetailsWnd() { store_windows::OpenPackDetails(packDetailsWnd.Get(), packID); }
void PackPreview::OpenPackDetailsStaticWnd() {
  store_windows::OpenPackDetailsStatic(packDetailsWnd.Get(), packID);
}
void PackPreview::OpenItemBuyingWnd() { store_windows::OpenItemBuying(packDetailsWnd.Get(), packID); }
