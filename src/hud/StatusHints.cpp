// The HUD's tutorial hints, tincture slots and double-experience countdown.
#include <cstdint>
#include <string_view>

#include "engine/ui/Image.h"
#include "hud/Status.h"
#include "hud/TinctureItem.h"
#include "hud/XpItem.h"
#include "inventory/database/ItemManager.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

namespace {

// This key marks the one-time conversion in CheckXpBooster; a missing value reads as 0, which
// means not converted yet.
constexpr std::string_view kExperienceTimeUpdate = "ExperienceTimeUpdate";

// The object is switched on at each call, but the delayed hide is booked only while `scheduled` is
// false, so repeated calls don't stack up hides. `hide` is a method name that Invoke resolves, so
// it must match a name registered in DescribeMessagesAndHints.
void ShowHint(Status& hud, const engine::Ref<engine::GameObject>& hint, bool& scheduled,
              std::string_view hide) {
  if (hint) hint->SetActive(true);
  if (scheduled) return;
  hud.Invoke(hide, Status::kHintSeconds);
  scheduled = true;
}

// The seen flag is stored even when the hint object is missing.
void HideHint(const engine::Ref<engine::GameObject>& hint, std::string_view seenKey) {
  if (hint) hint->SetActive(false);
  PlayerPrefsX::SetBool(seenKey, true);
}

}  // namespace

void Status::EnableJoysticHint() { ShowHint(*this, JoysticTutorial, JoysticInvoke, "DisableJoysticHint"); }
void Status::DisableJoysticHint() { HideHint(JoysticTutorial, "Hint_Joystic"); }
void Status::EnableAutoHint() { ShowHint(*this, AutoTutorial, AutoInvoke, "DisableAutoHint"); }
void Status::DisableAutoHint() { HideHint(AutoTutorial, "Hint_Auto"); }
void Status::EnableCraftHint() { ShowHint(*this, CraftTutorial, CraftInvoke, "DisableCraftHint"); }
void Status::DisableCraftHint() { HideHint(CraftTutorial, "Hint_FirstCraft_AxePickaxe"); }
void Status::EnableBuildingtHint() {
  ShowHint(*this, BuildingTutorial, BuildingInvoke, "DisableBuildingHint");
}
void Status::DisableBuildingHint() { HideHint(BuildingTutorial, "Hint_Building"); }

// Melee bonus: slot object 1 goes with tincture id 1, the index TinctureItem uses to pick its
// bonus. With an end date of 1000 and a current date of 874, 126 seconds are left and the slot
// reads 02:06. Once the time is up, the slot is left as it is.
void Status::UpDamageColdWeapons() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // 64-bit: a stored end date is untrusted and may lie anywhere in the 32-bit range.
  const std::int64_t left = std::int64_t{manager->damageColdWeaponsDate} - manager->GetCurrentDate();
  if (left <= 0) return;
  OnTincture(tinctureItem_1.Get(), 0, manager->damageColdWeaponsIcon, static_cast<float>(left), 1);
}

void Status::UpResistanceDamage() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const std::int64_t left = std::int64_t{manager->resistanceDamageDate} - manager->GetCurrentDate();
  if (left <= 0) return;
  OnTincture(tinctureItem_0.Get(), 0, manager->resistanceDamageIcon, static_cast<float>(left), 0);
}

void Status::CheckTinctures() {
  UpDamageColdWeapons();
  UpResistanceDamage();
}

void Status::OnTincture(engine::GameObject* item, std::int32_t /*parameter*/, std::int32_t itemID, float time,
                        std::int32_t tinctureID) {
  if (item == nullptr) return;
  item->SetActive(true);
  auto* tincture = item->GetComponent<TinctureItem>();
  if (tincture == nullptr) return;
  // The id has to be set before Parameters(), which uses it to choose the bonus to print.
  tincture->id = tinctureID;
  if (tincture->tinctureIcon) {
    const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
    // An id that names no entry (-1, or one from a newer database) shows no icon.
    const auto& entry =
        database != nullptr && itemID >= 0 ? database->Item(static_cast<std::uint32_t>(itemID)) : nullptr;
    tincture->tinctureIcon->sprite = entry ? entry->icon() : nullptr;
  }
  tincture->Parameters();
  tincture->TinctureTimer(time);
}

void Status::CheckXpBooster() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const platform::DateTime now = platform::Current().Clock().LocalNow();
  if (GP_PlayerPrefs::GetInt(kExperienceTimeUpdate, 0) == 0) {
    // Older installations counted the end from the start of the life; move it to now once.
    const platform::DateTime end = manager->ExperienceTime();
    const platform::DateTime lifeStart = manager->dateLiveInGame();
    // With a life start of 100, an end of 160 and now at 500, the new end is 560: the 60 units are
    // kept but counted from now. An end at or before the life start holds no time and is not
    // moved.
    if (end > lifeStart) manager->ExperienceTime(now + (end - lifeStart));
    // Without this mark, each later check would move the end forward again.
    GP_PlayerPrefs::SetInt(kExperienceTimeUpdate, 1);
  }
  // The end is read again here because the conversion above may just have moved it.
  if (!(manager->ExperienceTime() > now) || !xpBooster) return;
  xpBooster->SetActive(true);
  if (auto* booster = xpBooster->GetComponent<XpItem>()) booster->ShowBooster();
}
