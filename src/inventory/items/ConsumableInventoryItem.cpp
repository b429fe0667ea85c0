/*
 * Carries out eating, drinking or otherwise using up one item of a stack. Use runs the steps in a
 * fixed order: the boost check, the timer notes, the base class's use, the smaller stack, the
 * notifications that apply the stats, then the sound, the returned container and the health limit.
 * The steps before the stack shrinks can still refuse, and then no item is spent.
 */
#include "inventory/items/ConsumableInventoryItem.h"

#include "crafting/InventoryWindow.h"
#include "engine/resources/Resources.h"
#include "inventory/framework/AudioManager.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/Notices.h"
#include "startup/state/GameManager.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> ConsumableInventoryItem::CopySelf() const {
  return std::shared_ptr<InventoryItemBase>(new ConsumableInventoryItem(*this));
}

// Refuses a stimulant while a boost of the same kind is running, and otherwise records this item's
// ID as that boost's icon. Stats of other kinds are passed over, and without the window or game
// manager the use is allowed.
bool ConsumableInventoryItem::CheckBoosts() {
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  GameManager* game = GameManager::Instance();
  if (window == nullptr || game == nullptr) return true;
  for (const auto& decorator : _stats) {
    if (!decorator.stat()) continue;
    const std::string& statName = decorator.stat()->statName();
    const bool coldWeapons =
        window->statDamageColdWeapons && statName == window->statDamageColdWeapons->statName();
    const bool resistance =
        window->statResistanceDamage && statName == window->statResistanceDamage->statName();
    if (!coldWeapons && !resistance) continue;
    const float active = coldWeapons ? game->damageColdWeapons : game->resistanceDamage;
    if (active > 0) {
      ShowNotice(&LangDatabase::collectionFull,
                 {name(), description(), TranslateOr("Inventory_Popup/StimulantInAction", " ")});
      return false;
    }
    if (coldWeapons) {
      game->SaveDamageColdWeaponsIcon(static_cast<int32_t>(_id));
    } else {
      game->SaveResistanceDamageIcon(static_cast<int32_t>(_id));
    }
  }
  return true;
}

void ConsumableInventoryItem::NoteTinctureTimes() const {
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  GameManager* game = GameManager::Instance();
  if (window == nullptr || game == nullptr || !window->invulnerability) return;
  for (const auto& decorator : _stats) {
    if (!decorator.stat() || decorator.stat()->statName() != window->invulnerability->statName()) continue;
    // The resistance icon is tested first, so it decides the timer when both icons are set; with
    // neither set no time is noted.
    if (game->resistanceDamageIcon >= 0) {
      window->tinctureTotalTime_0 = decorator.floatValue();
    } else if (game->damageColdWeaponsIcon >= 0) {
      window->tinctureTotalTime_1 = decorator.floatValue();
    }
  }
}

void ConsumableInventoryItem::GiveBackContainer() const {
  IInventoryAccess* inventory = IInventoryAccess::Find();
  if (inventory == nullptr) return;
  switch (static_cast<ItemName>(_id)) {
    // Drinks hand back a bottle and tinned food a can, one for each use, since Use spends one item
    // at a time.
    case ItemName::Food_Water:
    case ItemName::Food_Soda: inventory->AddItem(ItemName::Resources_EmptyBottle); break;
    case ItemName::Food_Beans:
    case ItemName::Food_Conserved:
    case ItemName::Food_MeatPreserve:
    case ItemName::Food_Spinach: inventory->AddItem(ItemName::Resources_EmptyBank); break;
    default: break;
  }
}

void ConsumableInventoryItem::PlayEatingSound() const {
  if (!audioClipWhenUsed || !audioClipWhenUsed->audioClip) return;
  engine::AudioClipPtr clip = audioClipWhenUsed->audioClip;
  // A clip with no length is taken as not loaded yet and is fetched by its path; if that fails,
  // the original clip is passed on.
  if (engine::Resources* resources = engine::Resources::Current();
      resources != nullptr && clip->length <= 0) {
    if (auto loaded = resources->LoadClip(clip->path)) clip = loaded;
  }
  General::AudioManager::PlayEatingFood(clip, 1.0f);
}

int32_t ConsumableInventoryItem::Use() {
  auto keep = shared_from_this();  // the collection may let go of this copy while it is used
  if (!CheckBoosts()) return -2;
  // Comes after CheckBoosts, which records the icon that picks the timer here.
  NoteTinctureTimes();
  // A negative result from the base class is handed on unchanged, before the stack is touched.
  const int32_t used = InventoryItemBase::Use();
  if (used < 0) return used;
  if (currentStackSize() == 0) return -2;
  // Lowered before the notification, so whoever is told of the use sees the new size.
  currentStackSize(currentStackSize() - 1);
  NotifyItemUsed(1, true);
  PlayEatingSound();
  GiveBackContainer();
  // Runs after the stats are applied and keeps health plus radiation within 100: health 90 with
  // radiation 25 makes 115, so health is set to 75.
  if (GameManager* game = GameManager::Instance(); game != nullptr && game->HP() + game->radiation() > 100) {
    game->SaveHP(100 - game->radiation(), true);
  }
  return 1;
}

void ConsumableInventoryItem::NotifyItemUsed(uint32_t amount, bool alsoNotifyCollection) {
  InventoryItemBase::NotifyItemUsed(amount, alsoNotifyCollection);
  // This is where the item's stats reach the player; with no current player the item is still
  // spent.
  if (InventoryPlayer* player = CurrentInventoryPlayer()) player->stats.SetAll(_stats, 1.0f, true);
}

}  // namespace Velkin::Pallimor
