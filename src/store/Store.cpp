#include "store/Store.h"

#include "engine/GameObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(Store);

void Store::Describe(engine::TypeDescription& t) { t.Field("categories", &Store::categories); }

std::string Store::GetCategory() const {
  for (const auto& toggle : categories) {
    if (toggle && toggle->IsOn()) return toggle->gameObject().Name();
  }
  return "";
}

void Store::OpenShop(std::string_view source, std::int32_t category) {
  openedFrom = source;
  currentCategory = category;
  gameObject().SetActive(true);
}

void Store::OpenStore(std::string_view source) {
  // No offer is active until the offers exist, so their tab is never the one chosen.
  OpenShop(source, GP_PlayerPrefs::GetInt("MailsCount", 0) > 0 ? kMailCategory : 0);
}
