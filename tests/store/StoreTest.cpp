// The store window of the shipped template: the tab it opens on, buying count packs for gold
// (refused at gold equal to the price), the double-experience end, the grants and their product
// ids, the weighted draw and a random pack's contents list.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/localisation/LocalisationParams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/culture/DateTimeText.h"
#include "store/StoreScene.h"
#include "store/offers/OfferController.h"
#include "store/windows/Item.h"
#include "store/windows/NotEnoughGold.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using std::chrono::hours;

// Reports running offers without any being set up, which is enough for the store to choose its
// offer tab.
class RunningOffers : public OfferController {
 public:
  bool AreActiveOffers() const override { return true; }
};

class StoreTest : public StoreScene {
 protected:
  StoreTest() {
    GP_PlayerPrefs::SetInt("FirstFood", 4);  // no free food in the way
    MakeStore();
  }
  void Gold(float gold) { manager->SaveGold(gold); }
  bool NoticeShown() { return store->notEnoughGoldWnd->gameObject().ActiveSelf(); }
  // The parameter is dereferenced without a check, so call this only after the notice has been
  // filled in.
  std::string NoticeValue() { return *store->notEnoughGoldWnd->description->GetParameterValue("value"); }
  platform::DateTime Now() { return services.Get().Clock().LocalNow(); }
};

TEST_F(StoreTest, the_shipped_template_places_every_part_by_its_fields_without_a_complaint) {
  // The log is read after the constructor has built the store, so an error raised while the
  // template was being set up fails here with its own text.
  for (const auto& [level, line] : services.LogLines().Lines())
    EXPECT_NE(level, engine::LogLevel::Error) << line;
  EXPECT_EQ(StorePacks::Instance()->packIcons.size(), 27u);
  EXPECT_NE(StorePacks::Instance()->Find("pack_24")->icon, nullptr);
  EXPECT_EQ(store->categories.size(), 8u);
  for (const auto& tab : store->categories) EXPECT_TRUE(tab);
  EXPECT_TRUE(store->notEnoughGoldWnd && store->goldText && store->mainMenuStore && store->plusButton);
  EXPECT_TRUE(mail->mailBox && mail->mailContent && mail->mailInfoStore && mail->mailItem);
  EXPECT_EQ(store->mailBoxData.Get(), mail);
}

// The pack costs 75, and the purchase needs more gold than the price, not just as much. The notice
// then names 325, the next gold pack above 75.
TEST_F(StoreTest, gold_equal_to_the_price_is_refused_with_the_notice_and_nothing_changes) {
  Gold(75);
  EXPECT_FALSE(store->BuyPackForGold("pack_4"));
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeValue(), "325");
  EXPECT_EQ(manager->gold(), 75);
  EXPECT_EQ(Int("MailsCount"), 0);
}

// With 125 gold the same pack goes through and leaves 125 - 75 = 50 in memory, in the store and on
// the label. The fuel arrives in the mail as ten canisters, so the tank changes only if the player
// uses them.
TEST_F(StoreTest, fuel_bought_for_gold_posts_canisters_and_leaves_the_vehicles_fuel_alone) {
  Gold(125);
  const float fuel = manager->GetFuel(Transport::Moto);
  EXPECT_TRUE(store->BuyPackForGold("pack_4"));
  EXPECT_EQ(manager->gold(), 50);
  EXPECT_EQ(GP_PlayerPrefs::GetFloat("Gold"), 50);
  EXPECT_EQ(Slots(), (std::vector<std::string>{Id(ItemName::Resources_CanisterWithGasoline) + "x10"}));
  EXPECT_EQ(manager->GetFuel(Transport::Moto), fuel);
  EXPECT_EQ(store->goldText->text, "50");
}

// This booster is worth 3 days. With 48 hours still running the end moves to 48 + 72 = 120 hours
// from now; once the period has ended an hour ago, the days count from now and give 72, not 71.
TEST_F(StoreTest, a_booster_adds_its_days_to_a_running_period_or_counts_them_from_now) {
  Gold(1000);
  manager->ExperienceTime(Now() + hours(48));
  ASSERT_TRUE(store->BuyPackForGold("pack_12"));
  // The expected time is formatted and parsed like the saved one, so any precision the text form
  // drops cannot make the two differ.
  EXPECT_EQ(manager->ExperienceTime(),
            platform::culture::ParseDateTime(platform::culture::FormatDateTime(Now() + hours(120))));
  manager->ExperienceTime(Now() - hours(1));
  Store::AddXP(3);
  EXPECT_EQ(manager->ExperienceTime(),
            platform::culture::ParseDateTime(platform::culture::FormatDateTime(Now() + hours(72))));
  EXPECT_EQ(Int("MailsCount"), 0) << "a booster posts nothing";
}

TEST_F(StoreTest, the_double_experience_grows_without_a_store_or_a_game_manager) {
  engine.Remove(&manager->gameObject());
  engine.Remove(engine::GameObject::Find("StoreMain"));
  // The removed objects must be gone before AddXP runs, so one frame passes first. AddXP is static
  // and then works on the "ExperienceTime" key alone; one day gives an end 24 hours from now.
  Frames(1);
  ASSERT_EQ(Store::Instance(), nullptr) << "absent once its object is gone";
  Store::AddXP(1);
  const auto end = platform::culture::ParseDateTime(GP_PlayerPrefs::GetString("ExperienceTime"));
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(*end, platform::culture::ParseDateTime(platform::culture::FormatDateTime(Now() + hours(24))));
}

// Revives are not posted with the other rows: the mail holds four stacks, and the count goes from
// 1 to 3.
TEST_F(StoreTest, a_fixed_pack_mails_its_rows_and_adds_its_revives_to_the_count) {
  manager->SaveReanimator(1);
  EXPECT_TRUE(store->BuyStaticPack("pack_37_1"));
  EXPECT_EQ(Slots(), (std::vector<std::string>{
                         Id(ItemName::Heal_Bandage) + "x2", Id(ItemName::Heal_FirstAid) + "x1",
                         Id(ItemName::Heal_BlueStimulants) + "x1", Id(ItemName::Heal_StopRadin) + "x2"}));
  EXPECT_EQ(manager->reanimator(), 3);
}

// The grants take the product id and cut its last two characters to find the pack: "pack_24_1"
// becomes "pack_24". Counts of the same pack add up, 1 + 2 = 3, under the key "Store_" plus that
// name.
TEST_F(StoreTest, gold_and_random_pack_grants_drop_the_two_characters_of_the_product_id) {
  Gold(25);
  EXPECT_TRUE(store->BuyGold("pack_30_1"));
  EXPECT_EQ(manager->gold(), 75);
  EXPECT_TRUE(store->BuyPack("pack_24_1", 1));
  EXPECT_TRUE(store->BuyPack("pack_24_1", 2));
  EXPECT_EQ(Int("Store_pack_24"), 3);
}

// `what` becomes part of the test name, and `productId` is passed to the grants as it stands.
struct BadGrant {
  const char* what;
  const char* productId;
};

class StoreBadGrantTest : public StoreTest, public ::testing::WithParamInterface<BadGrant> {};

// Every grant must refuse each id by returning false, with gold and mail unchanged and a log line
// that contains "Store.grant".
TEST_P(StoreBadGrantTest, a_product_id_naming_no_pack_grants_nothing_and_says_so) {
  Gold(25);
  const std::string id = GetParam().productId;
  EXPECT_FALSE(store->BuyGold(id));
  EXPECT_FALSE(store->BuyPack(id, 1));
  EXPECT_FALSE(store->BuyStaticPack(id));
  EXPECT_EQ(manager->gold(), 25);
  EXPECT_EQ(Int("MailsCount"), 0);
  EXPECT_TRUE(services.LogLines().Contains("Store.grant"));
}

// The ids fail in different ways. The first two are shorter than the two characters to be cut;
// "pack_30" would be cut to "pack_", which names no pack; "pack_99_1" has the right form but
// "pack_99" is not in the catalogue.
INSTANTIATE_TEST_SUITE_P(Ids, StoreBadGrantTest,
                         ::testing::Values(BadGrant{"empty", ""}, BadGrant{"one_character", "p"},
                                           BadGrant{"a_bare_key", "pack_30"},
                                           BadGrant{"no_such_pack", "pack_99_1"}),
                         CaseNames([](const BadGrant& c) { return c.what; }));

TEST_F(StoreTest, the_store_opens_on_the_offers_then_the_mail_then_the_first_tab) {
  engine::GameObject::Create("OfferManager")->AddComponent<RunningOffers>();
  // Mail is waiting as well, so the first opening proves that offers come before mail and not
  // merely that they are shown.
  StoreMailBox::NewMailItem(5, 1, 0);
  store->OpenStore("Basket button");
  EXPECT_EQ(store->currentCategory, Store::OFFER_INDEX_TAB);
  EXPECT_TRUE(store->categories[7]->IsOn());
  EXPECT_TRUE(store->mainMenuStore->ActiveSelf());
  engine.Remove(engine::GameObject::Find("OfferManager"));
  Frames(1);
  store->OpenStore("Basket button");
  EXPECT_EQ(store->currentCategory, Store::MAIL_INDEX_TAB);
  EXPECT_EQ(store->GetCategory(), "Mail");
  EXPECT_FALSE(store->categories[7]->gameObject().ActiveSelf()) << "no offers, no offer tab";
  // Deleting the only stack empties the mail, which leaves the first tab as the last choice.
  mail->DeleteMailStack(0);
  store->OpenStore("Basket button");
  EXPECT_EQ(store->currentCategory, 0);
  EXPECT_EQ(store->GetCategory(), "Transport");
}

TEST_F(StoreTest, the_plus_button_opens_the_gold_tab_only_while_the_store_is_active) {
  store->OpenShop("test", 0);
  store->plusButton->Press();
  EXPECT_EQ(store->GetCategory(), "Coins");
  EXPECT_EQ(store->openedFrom, "plus button");
  store->gameObject().SetActive(false);
  // A marker value: if the press on the inactive store did anything, it would overwrite this text
  // with "plus button".
  store->openedFrom = "closed";
  store->plusButton->Press();
  EXPECT_EQ(store->openedFrom, "closed");
}

struct DrawCase {
  const char* what;
  float r;
  std::int32_t index;
};

class StoreChooseTest : public StoreTest, public ::testing::WithParamInterface<DrawCase> {};

// Choose takes running totals, not weights: {5, 5, 15} stands for the weights 5, 0 and 10. A draw
// of 4.9 is below the first total and gives 0. A draw of 5 is not below either 5, so it passes the
// weightless second candidate and gives 2. A draw of 15 has no total above it and falls back to
// the last candidate with weight, also 2.
TEST_P(StoreChooseTest, the_draw_picks_the_first_total_above_it_and_never_a_weight_of_zero) {
  services.Random().QueueFloat(GetParam().r);
  EXPECT_EQ(Store::Choose({5, 5, 15}), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Totals, StoreChooseTest,
                         ::testing::Values(DrawCase{"zero", 0, 0}, DrawCase{"below_five", 4.9f, 0},
                                           DrawCase{"five", 5, 2}, DrawCase{"fourteen", 14.9f, 2},
                                           DrawCase{"the_very_total", 15, 2}),
                         CaseNames([](const DrawCase& c) { return c.what; }));

// No total is above 5, and the last candidate adds nothing to the one before it (5 - 5 = 0), so
// the fallback steps back to index 0. An empty list has no candidate and gives -1.
TEST_F(StoreTest, the_draw_of_the_very_total_skips_a_last_candidate_without_weight) {
  services.Random().QueueFloat(5);
  EXPECT_EQ(Store::Choose({5, 5}), 0);
  EXPECT_EQ(Store::Choose({}), -1);
}

TEST_F(StoreTest, a_random_packs_list_shows_the_common_rows_first_and_the_rare_ones_from_slot_six) {
  const PackData& pack = *StorePacks::Instance()->Find("pack_26");
  std::vector<engine::Ref<Item>> slots;
  std::vector<engine::SpritePtr> backgrounds;
  // The order matters: index 0 is the background of the common rows, and 1 to 3 belong to the rare
  // rows in slots 6, 7 and 8.
  for (const char* name : {"UI/slot_background", "Store/rare_1", "Store/rare_2", "Store/rare_3"})
    backgrounds.push_back(std::make_shared<engine::Sprite>(engine::Sprite{name, name, 1, 1}));
  engine::GameObject* root = engine::GameObject::Create("List");
  // Ten slots for a pack of nine rows, so that the last one shows how an unused slot is hidden:
  // its icon becomes transparent and stops taking pointer hits.
  for (int s = 0; s < 10; ++s) {
    engine::GameObject* o = engine::GameObject::Create("Slot", root);
    Item* item = o->AddComponent<Item>();
    item->itemBG = o->AddComponent<engine::Image>();
    item->itemIcon = engine::GameObject::Create("Icon", o)->AddComponent<engine::Image>();
    item->itemNumber = engine::GameObject::Create("Count", o)->AddComponent<engine::Text>();
    slots.emplace_back(item);
  }
  store->FillItemsInfo(*pack.pack, slots, backgrounds);
  // The first six are the common rows and the last three the rare ones, in slot order.
  const std::vector<ItemName> shown = {
      ItemName::Weapons_Glock,     ItemName::Weapons_Katana,   ItemName::Weapons_Machete,
      ItemName::Weapons_Destroyer, ItemName::Weapons_StoneAxe, ItemName::Heal_FirstAid,
      ItemName::Weapons_Shotgun,   ItemName::Weapons_M16,      ItemName::Weapons_MachineGun};
  for (size_t s = 0; s < shown.size(); ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(slots[s]->itemID, static_cast<std::int32_t>(shown[s]));
    EXPECT_EQ(slots[s]->itemIcon->color.a, 1);
    EXPECT_TRUE(slots[s]->itemIcon->raycastTarget);
  }
  EXPECT_EQ(slots[5]->itemNumber->text, "5");
  EXPECT_EQ(slots[0]->itemNumber->text, "");
  EXPECT_EQ(slots[0]->itemBG->sprite, backgrounds[0]);
  EXPECT_EQ(slots[6]->itemBG->sprite, backgrounds[1]);
  EXPECT_EQ(slots[7]->itemBG->sprite, backgrounds[2]);
  EXPECT_EQ(slots[8]->itemBG->sprite, backgrounds[3]);
  EXPECT_EQ(slots[9]->itemIcon->color.a, 0) << "past the rows: hidden";
  EXPECT_FALSE(slots[9]->itemIcon->raycastTarget);
}

struct NoticeCase {
  const char* what;
  std::int32_t price;
  const char* value;
};

class NotEnoughGoldTest : public StoreTest, public ::testing::WithParamInterface<NoticeCase> {};

// The notice offers the smallest gold pack that is larger than the price: 40 gives 50, 75 and 180
// give 325, and 550 gives 1150. No pack is larger than 5000, and the value then reads 50.
TEST_P(NotEnoughGoldTest, the_notice_names_the_first_gold_pack_above_the_price) {
  store->notEnoughGoldWnd->FillInfo(GetParam().price);
  EXPECT_EQ(NoticeValue(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Prices, NotEnoughGoldTest,
                         ::testing::Values(NoticeCase{"pack_13_at_550", 550, "1150"},
                                           NoticeCase{"pack_5_at_180", 180, "325"},
                                           NoticeCase{"pack_4_at_75", 75, "325"},
                                           NoticeCase{"forty", 40, "50"},
                                           NoticeCase{"past_every_pack_keeps_it", 5000, "50"}),
                         CaseNames([](const NoticeCase& c) { return c.what; }));

}  // namespace
}  // namespace vorlane::testing
