#pragma once
// The store window on the "StoreMain" object. So far its opening on a category tab, chosen by
// the caller or by what waits for the player.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class Store : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}

  // Shows the store's main panel on the tab `category`; `source` labels the opening for analytics.
  void OpenShop(std::string_view source, std::int32_t category);
  // Opens on the offers while offers are active, else on the mail while mails wait ("MailsCount"
  // above 0), else on the first tab.
  void OpenStore(std::string_view source);

  static constexpr std::int32_t kMailCategory = 6;

  std::int32_t currentCategory = 0;
  std::string openedFrom;
};
