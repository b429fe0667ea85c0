/*
 * Lists the contents of a fixed pack, one row per slot in catalogue order. FillInfo makes surplus
 * slots transparent and CloseWindow makes them opaque again, so the two work as a pair across
 * packs of different lengths.
 */
#include "store/windows/PackDetailsStatic.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/catalogue/StorePacks.h"
#include "store/windows/Item.h"

ENGINE_REGISTER(PackDetailsStatic);

void PackDetailsStatic::Describe(engine::TypeDescription& t) {
  t.Field("ID", &PackDetailsStatic::ID);
  t.Field("packIcon", &PackDetailsStatic::packIcon);
  t.Field("packName", &PackDetailsStatic::packName);
  t.Field("packDescription", &PackDetailsStatic::packDescription);
  t.Field("slots", &PackDetailsStatic::slots);
  t.Method("CloseWindow", &PackDetailsStatic::CloseWindow);
}

void PackDetailsStatic::FillInfo(const std::string& packID) {
  ID = packID;
  const StorePacks* packs = StorePacks::Instance();
  const PackData* pack = packs ? packs->Find(ID) : nullptr;
  if (pack == nullptr) return;
  // The pack data is copied, while basePack points to the same rows as the catalogue.
  packData = *pack;
  basePack = pack->pack;
  if (engine::Image* picture = packIcon.Get()) picture->sprite = pack->icon;
  if (engine::Text* name = packName.Get()) name->text = pack->namePackLocalize();
  if (engine::Text* text = packDescription.Get()) text->text = pack->descriptionLocalize();
  for (size_t i = 0; i < slots.size(); ++i) {
    Item* slot = slots[i].Get();
    if (slot == nullptr) continue;
    // With 8 slots and 5 rows, slots 0 to 4 show rows and 5 to 7 turn transparent; rows beyond the
    // last slot are not shown.
    if (i < basePack->size()) {
      slot->Show((*basePack)[i]);
    } else {
      if (slot->itemIcon) slot->itemIcon->color.a = 0;
      if (slot->itemBG) slot->itemBG->color.a = 0;
    }
  }
}

void PackDetailsStatic::CloseWindow() {
  for (const auto& ref : slots) {
    Item* slot = ref.Get();
    if (slot == nullptr) continue;
    // Show does not touch colours, so without this a slot blanked for a short pack would stay
    // invisible for a longer one.
    if (slot->itemIcon) slot->itemIcon->color = {1, 1, 1, 1};
    if (slot->itemBG) slot->itemBG->color = {1, 1, 1, 1};
    if (slot->itemNumber) slot->itemNumber->text.clear();
  }
  gameObject().SetActive(false);
}
