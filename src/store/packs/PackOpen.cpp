/*
 * Opens one owned random pack: the stored count drops at once, the box animates, and the drawn
 * items appear and are mailed after a delay. FillInfo selects the pack and its box and goes
 * straight on to OpenPack, which schedules RevealLater; Reveal then runs Draw once for each icon
 * slot. A pending flag ties the steps together: a new fill, another opening or a close runs the
 * waiting reveal early, and the routine then finds nothing left to do. The rows drawn from belong
 * to the catalogue, so their inBox marks last only for one reveal.
 */
#include "store/packs/PackOpen.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/AudioManager.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "store/Store.h"
#include "store/catalogue/StorePacks.h"
#include "store/mailbox/StoreMailBox.h"
#include "store/packs/StoreBoxModel.h"
#include "store/windows/Item.h"

ENGINE_REGISTER(PackOpen);

namespace {
const PackData* OpenedPack(const std::string& key) {
  const StorePacks* packs = StorePacks::Instance();
  return packs ? packs->Find(key) : nullptr;
}
}  // namespace

void PackOpen::Describe(engine::TypeDescription& t) {
  t.Field("storeMailBox", &PackOpen::storeMailBox);
  t.Field("packName", &PackOpen::packName);
  t.Field("slots", &PackOpen::slots);
  t.Field("itemBG", &PackOpen::itemBG);
  t.Field("inBoxIcons", &PackOpen::inBoxIcons);
  t.Field("inBoxNumbers", &PackOpen::inBoxNumbers);
  t.Field("packIcon", &PackOpen::packIcon);
  t.Field("boxContainer", &PackOpen::boxContainer);
  t.Field("box1", &PackOpen::box1);
  t.Field("box2", &PackOpen::box2);
  t.Field("buttonOpen", &PackOpen::buttonOpen);
  t.Field("itemsSound", &PackOpen::itemsSound);
  t.Field("waitingTime", &PackOpen::waitingTime);
  t.Method("OpenPack", &PackOpen::OpenPack);
  t.Method("CloseWindow", &PackOpen::CloseWindow);
}

void PackOpen::FillInfo(const std::string& packID) {
  // This must come before ID changes: Reveal looks its pack up by ID and would otherwise draw the
  // paid-for items from the new pack.
  if (revealPending_) Reveal();
  ID = packID;
  UpdatePackName();
  const PackData* pack = OpenedPack(ID);
  if (Store* store = Store::Instance(); store != nullptr && pack != nullptr)
    store->FillItemsInfo(*pack->pack, slots, itemBG);
  if (engine::GameObject* container = boxContainer.Get()) container->SetActive(true);
  if (engine::GameObject* picture = packIcon.Get()) {
    if (auto* image = picture->GetComponent<engine::Image>()) image->color = {1, 1, 1, 1};
    picture->SetActive(true);
  }
  // Every box whose list names the pack is switched on, and the last match becomes the one
  // OpenPack animates.
  for (engine::GameObject* model : {box1.Get(), box2.Get()}) {
    auto* dress = model ? model->GetComponent<StoreBoxModel>() : nullptr;
    if (dress == nullptr || !dress->Shows(ID)) continue;
    model->SetActive(true);
    box = model;
  }
  OpenPack();
}

void PackOpen::UpdatePackName() {
  const std::int32_t left = GP_PlayerPrefs::GetInt("Store_" + ID, 0);
  const PackData* pack = OpenedPack(ID);
  const std::string name = pack ? pack->namePackLocalize() : ID;
  if (engine::GameObject* button = buttonOpen.Get()) button->SetActive(left != 0);
  if (engine::Text* text = packName.Get())
    text->text = left != 0 ? name + " - " + platform::culture::FormatInt(left) : name;
}

// Spends one pack and schedules its reveal. A reveal still waiting is finished first, because a
// single flag can stand for only one unrevealed pack.
void PackOpen::OpenPack() {
  if (revealPending_) Reveal();
  const std::string key = "Store_" + ID;
  const std::int32_t left = GP_PlayerPrefs::GetInt(key, 0);
  // Opening is offered only while packs are left; nothing is drawn for none.
  if (left < 1) {
    UpdatePackName();
    return;
  }
  // The count is written before anything is shown: with 3 owned, 2 is stored and the title already
  // reads 2 while the box plays.
  GP_PlayerPrefs::SetInt(key, left - 1);
  UpdatePackName();
  if (engine::GameObject* model = box.Get()) {
    if (auto* dress = model->GetComponent<StoreBoxModel>()) dress->SetTexture(ID);
    if (auto* animation = model->GetComponent<engine::Animation>()) animation->Play();
  }
  revealPending_ = true;
  StartRoutine(RevealLater());
}

engine::Routine PackOpen::RevealLater() {
  co_await engine::WaitSeconds{waitingTime};
  // The flag is checked after the wait because a close or a further opening may have revealed the
  // pack in the meantime.
  if (revealPending_) Reveal();
}

void PackOpen::Reveal() {
  // Cleared first, so that the pack is revealed once whichever caller gets here.
  revealPending_ = false;
  const PackData* pack = OpenedPack(ID);
  if (pack == nullptr) return;
  StoreRows& rows = *pack->pack;
  for (size_t k = 0; k < inBoxIcons.size(); ++k) Draw(k);
  // The marks keep one reveal free of repeats. They sit on the shared catalogue rows, so they are
  // reset once all slots are drawn, or the next opening would find those rows missing.
  for (StoreItem& row : rows) row.inBox = false;
  if (itemsSound) {
    // The clip is wrapped at the first reveal that has a sound and reused afterwards.
    if (!soundInfo_)
      soundInfo_ =
          std::make_shared<Velkin::General::AudioClipInfo>(Velkin::General::AudioClipInfo{itemsSound});
    Velkin::General::AudioManager::AudioPlayOneShot(soundInfo_);
  }
}

// Fills slot k with one weighted pick among the rows not yet taken, and mails it. The mail goes
// out even when the slot has no icon or count text, so delivery doesn't depend on the pictures.
void PackOpen::Draw(size_t k) {
  engine::Image* icon = inBoxIcons[k].Get();
  engine::Text* count = k < inBoxNumbers.size() ? inBoxNumbers[k].Get() : nullptr;
  engine::Image* background = nullptr;
  if (icon != nullptr && icon->gameObject().Parent() != nullptr)
    background = icon->gameObject().Parent()->GetComponent<engine::Image>();
  StoreRows& rows = *OpenedPack(ID)->pack;
  std::vector<float> totals;
  std::vector<ItemName> items;
  float total = 0;
  // Builds running totals over the free rows. Chances 50, 30 and 20 give 50, 80, 100; once the
  // first row is taken the next slot sees 30, 50, so the weights need not add up to 100.
  for (const StoreItem& row : rows) {
    if (row.inBox) continue;
    total += row.chanceBox;
    totals.push_back(total);
    items.push_back(row.item);
  }
  // More reveal slots than rows: the rest stay empty.
  if (totals.empty()) {
    if (icon) icon->color = {1, 1, 1, 0};
    if (count) count->text.clear();
    return;
  }
  const std::int32_t picked = Store::Choose(totals);
  // The index refers to the filtered list, not to the pack's rows; a negative result falls back to
  // the first free row.
  const ItemName item = items[picked < 0 ? 0 : static_cast<size_t>(picked)];
  if (icon) {
    icon->color = {1, 1, 1, 1};
    const auto* database = Velkin::Pallimor::ItemManager::Database();
    const auto& entry = database ? database->Item(item) : nullptr;
    icon->sprite = entry ? entry->icon() : nullptr;
  }
  // Rows are matched by item, so rows sharing one leave the draw together and each is mailed.
  for (StoreItem& row : rows) {
    if (row.item != item) continue;
    row.inBox = true;
    if (count) count->text = row.number > 1 ? platform::culture::FormatInt(row.number) : "";
    // The rarity as the contents list marks it.
    const size_t bg = RarityBackground(row.chanceBox);
    if (background && bg < itemBG.size()) background->sprite = itemBG[bg];
    StoreMailBox::NewMailItem(static_cast<std::int32_t>(row.item), row.number, 0);
  }
}

void PackOpen::ClearOpenPackPanel() {
  // Slots without an icon are skipped whole, their count text included.
  for (size_t k = 0; k < inBoxIcons.size(); ++k) {
    engine::Image* icon = inBoxIcons[k].Get();
    if (icon == nullptr) continue;
    if (icon->gameObject().Parent() != nullptr) {
      if (auto* background = icon->gameObject().Parent()->GetComponent<engine::Image>())
        background->sprite = itemBG.empty() ? nullptr : itemBG[0];
    }
    icon->color = {1, 1, 1, 0};
    if (k < inBoxNumbers.size() && inBoxNumbers[k]) inBoxNumbers[k]->text.clear();
  }
  if (engine::GameObject* picture = packIcon.Get()) {
    if (auto* image = picture->GetComponent<engine::Image>()) image->color = {1, 1, 1, 1};
    picture->SetActive(false);
  }
  if (engine::GameObject* model = box1.Get()) model->SetActive(false);
  if (engine::GameObject* model = box2.Get()) model->SetActive(false);
}

void PackOpen::CloseWindow() {
  if (closing_) return;
  closing_ = true;
  // The reveal has to precede the clearing: it mails the items and also paints the slots, which
  // must end up blank.
  if (revealPending_) Reveal();
  ClearOpenPackPanel();
  if (engine::GameObject* container = boxContainer.Get()) container->SetActive(false);
  // Deactivating can lead back here through OnDeactivate; closing_ makes that inner call return at
  // once.
  gameObject().SetActive(false);
  closing_ = false;
}

void PackOpen::OnDeactivate() { CloseWindow(); }
