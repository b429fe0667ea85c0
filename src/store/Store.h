#pragma once
// The store window on the "StoreMain" object. So far its opening on a category tab, chosen by
// the caller or by what waits for the player.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Toggle.h"

class Store : public engine::SingleInstance<Store> {
 public:
  static void Describe(engine::TypeDescription& t);
  // The store of the current scene: the one created last.
  void OnCreate() override { TakeInstance(); }
  void OnRemove() override { ReleaseInstance(); }

  // Shows the store's main panel on the tab `category`; `source` labels the opening for analytics.
  void OpenShop(std::string_view source, std::int32_t category);
  // Opens on the offers while offers are active, else on the mail while mails wait ("MailsCount"
  // above 0), else on the first tab.
  void OpenStore(std::string_view source);

  // The object name of the first tab toggle that is switched on, or an empty text: the store
  // section that analytics reports.
  std::string GetCategory() const;

  static constexpr std::int32_t kMailCategory = 6;

  // The tab toggles in order: 0 the first tab, 4 gold, 5 medicine, 6 mailbox, 7 special offers.
  std::vector<engine::Ref<engine::Toggle>> categories;

  std::int32_t currentCategory = 0;
  std::string openedFrom;
};
