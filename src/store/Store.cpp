#include "store/Store.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(Store);

void Store::OpenShop(std::string_view source, std::int32_t category) {
  openedFrom = source;
  currentCategory = category;
  gameObject().SetActive(true);
}
