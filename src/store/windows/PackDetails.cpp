/*
 * Presents a random pack with its possible contents and leads on to the opening window. The owned
 * count is read afresh from the preferences for each refresh and again before opening, so the
 * window holds no copy of it that could go stale.
 */
#include "store/windows/PackDetails.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "store/Store.h"
#include "store/catalogue/StorePacks.h"
#include "store/packs/PackOpen.h"
#include "store/windows/Item.h"

ENGINE_REGISTER(PackDetails);

void PackDetails::Describe(engine::TypeDescription& t) {
  t.Field("ID", &PackDetails::ID);
  t.Field("packIcon", &PackDetails::packIcon);
  t.Field("packName", &PackDetails::packName);
  t.Field("packNumber", &PackDetails::packNumber);
  t.Field("slots", &PackDetails::slots);
  t.Field("itemBG", &PackDetails::itemBG);
  t.Field("openButton", &PackDetails::openButton);
  t.Field("packOpenWnd", &PackDetails::packOpenWnd);
  t.Method("PackOpenWnd", &PackDetails::PackOpenWnd);
  t.Method("UpdatePackNumber", &PackDetails::UpdatePackNumber);
}

void PackDetails::FillInfo(const std::string& packID) {
  ID = packID;
  const StorePacks* packs = StorePacks::Instance();
  const PackData* pack = packs ? packs->Find(ID) : nullptr;
  if (pack != nullptr) {
    if (engine::Image* picture = packIcon.Get()) picture->sprite = pack->icon;
    if (engine::Text* name = packName.Get()) name->text = pack->namePackLocalize();
    if (Store* store = Store::Instance()) store->FillItemsInfo(*pack->pack, slots, itemBG);
  }
  // Runs for an unknown key as well, so the count and button match the new ID in any case.
  UpdatePackNumber();
}

void PackDetails::UpdatePackNumber() {
  const std::int32_t owned = GP_PlayerPrefs::GetInt("Store_" + ID, 0);
  if (engine::Text* count = packNumber.Get()) count->text = platform::culture::FormatInt(owned);
  if (engine::Button* button = openButton.Get()) button->Interactable(owned != 0);
}

void PackDetails::PackOpenWnd() {
  // Nothing to open: the button follows the count, a call by name may not.
  if (GP_PlayerPrefs::GetInt("Store_" + ID, 0) <= 0) return;
  if (PackOpen* opening = packOpenWnd.Get()) {
    opening->gameObject().SetActive(true);
    // Filling the opening window already spends one pack, so this call must not be repeated merely
    // to refresh it.
    opening->FillInfo(ID);
  }
  // This window hides even when no opening window is set.
  gameObject().SetActive(false);
}
