/*
 * Turns a pack's stored terms into display text and tells count packs from the rest; a term
 * without a translation comes back unchanged.
 */
#include "store/catalogue/PackData.h"

#include "platform/Services.h"
#include "startup/state/GameManager.h"

namespace {
std::string TranslatedTerm(const std::string& term) {
  return platform::Current().Localisation().Translate(term).value_or(term);
}
}  // namespace

std::string PackData::namePackLocalize() const { return TranslatedTerm(namePack); }
std::string PackData::descriptionLocalize() const { return TranslatedTerm(description); }

std::string PackData::namePackEnglish() const {
  if (const GameManager* manager = GameManager::Instance()) return manager->EnglishName(namePack);
  return platform::Current().Localisation().EnglishText(namePack).value_or(namePack);
}

// The count decides, not the price: pack_4 (number 10, gold 75) answers true, pack_30 (0 and 50)
// false.
bool PackData::IsPriceInGold() const {
  if (number <= 0) return false;
  if (gold == 0) platform::DevLog("PackData.IsPriceInGold: " + namePack + " costs 0 gold");
  return true;
}
