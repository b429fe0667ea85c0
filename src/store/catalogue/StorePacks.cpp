/*
 * Builds the store's catalogue from the constant tables below when its component is created. Fill
 * copies the wheel rows into pack0 and turns each entry of kPacks into a PackData record under its
 * key, which Find then looks up. Rows lists are held by shared pointers, so a field of the
 * catalogue and one or more records can refer to the same list. The order of kPacks matters where
 * an entry borrows the list of another key.
 */
#include "store/catalogue/StorePacks.h"

#include <span>

#include "platform/Services.h"

ENGINE_REGISTER(StorePacks);

namespace store_catalogue {

using enum ItemName;

// The part of a StoreItem that a pack's table sets; win weight, group and draw mark keep their
// defaults. A row that names no weight is common, at 99.
struct Row {
  ItemName item;
  std::int32_t number;
  float chanceBox = 99;
};

// The part of a StoreItem that the wheel's table sets. Unless threeOrFour is set, the row keeps
// the default count of 1.
struct WheelRow {
  ItemName item;
  float chanceBox, chanceWin;
  SecretItemGroup group;
  bool threeOrFour = false;  // its count, 3 or 4, is drawn once per catalogue
};

// One table entry per pack. The two numbers stand side by side with the same type, so swapping
// them would still compile: "3, 250" in pack_12 means 3 days for 250 gold, while "0, 325" in
// pack_31 grants 325 gold.
struct Pack {
  std::string_view key;
  std::int32_t icon;  // index into packIcons; -1 for none
  std::string_view namePack, description;
  std::int32_t number, gold;
  // Only a view of one of the constant arrays here; Fill copies the rows out.
  std::span<const Row> rows;
  // The list the record holds: a field of the catalogue, another key's list, or a new one.
  StoreRowsPtr StorePacks::*list = nullptr;
  // Wins over list when both are set. The key named must stand earlier in kPacks.
  std::string_view sharesWith = {};
};

using G = SecretItemGroup;
// The columns are the box weight, the win weight and the colour group. Weights are relative and
// need not add up to 100: the win weights sum to 678, of which the blue rows hold 560. Fill puts
// these rows into pack0 only, under no key, so Find does not reach them.
constexpr WheelRow kWheel[] = {
    {Money_Gold, 100, 95, G::none},
    {Resources_MotorcycleFuelTank, 20, 1, G::red},
    {Weapons_M16, 50, 1, G::red},
    {Weapons_AK47, 30, 1, G::red},
    {Resources_EnginePart, 50, 1, G::red},
    {Weapons_Shotgun, 40, 1, G::yellow},
    {Weapons_Katana, 60, 1, G::yellow},
    {Weapons_Destroyer, 50, 1, G::yellow},
    {Weapons_Sledgehammer, 50, 1, G::yellow},
    {Weapons_Glock, 30, 5, G::green},
    {Weapons_Shovel, 50, 5, G::green},
    {Heal_FirstAid, 60, 5, G::green},
    {Resources_Transistor, 60, 90, G::blue},
    {Resources_Wire, 70, 50, G::blue},
    {Resources_Bearing, 40, 60, G::blue},
    {Resources_Bolts, 70, 90, G::blue},
    {Resources_AshenLog, 50, 60, G::blue, true},
    {Resources_DenseFabric, 50, 50, G::blue},
    {Resources_YuccaSeeds, 90, 80, G::blue, true},
    {Resources_AnimalSkin, 80, 80, G::blue},
};

// The weight of 100 is neither the common 99, which FillItemsInfo tests for exactly, nor one of
// the rarity steps, so RarityBackground gives 0 for these rows.
constexpr Row k23[] = {{Food_Steak, 20, 100},
                       {Food_Conserved, 20, 100},
                       {Food_Water, 20, 100},
                       {Weapons_Crowbar, 1, 100},
                       {Clothes_BagNormal, 1, 100}};
// In the six random packs, k24 to k29, the common rows come first and the rare ones last;
// FillItemsInfo relies on that order. Here four common rows are followed by weights 10, 10 and 5,
// which get backgrounds 2, 2 and 3.
constexpr Row k24[] = {{Resources_Wire, 5},
                       {Resources_IronIngot, 5},
                       {Resources_ScrapMetal, 5},
                       {Resources_Nails, 5},
                       {Resources_Vehiclewheel, 1, 10},
                       {Resources_EnginePart, 1, 10},
                       {Resources_MotorcycleFuelTank, 1, 5}};
// Four common rows, then two of weight 5, which both get background 3.
constexpr Row k25[] = {
    {Resources_ConnectingRod, 2}, {Resources_RubberParts, 5},        {Resources_Wrench, 1},
    {Resources_Bolts, 5},         {Resources_MotorcycleWheel, 1, 5}, {Resources_MotorcycleFork, 1, 5}};
// Six common rows are the most that slots 0 to 5 can show. A seventh would fall into slot 6, get
// no rarity background and be hidden.
constexpr Row k26[] = {{Weapons_Glock, 1},       {Weapons_Katana, 1},   {Weapons_Machete, 1},
                       {Weapons_Destroyer, 1},   {Weapons_StoneAxe, 1}, {Heal_FirstAid, 5},
                       {Weapons_Shotgun, 1, 20}, {Weapons_M16, 1, 10},  {Weapons_MachineGun, 1, 5}};
// The rare rows weigh 20, 5 and 5 and so get backgrounds 1, 3 and 3.
constexpr Row k27[] = {{Clothes_SpecialForcesHelmet, 1},
                       {Clothes_SpecialForcesArmor, 1},
                       {Clothes_SpecialForcesPants, 1},
                       {Clothes_SpecialForcesBoots, 1},
                       {Weapons_Glock, 1},
                       {Heal_FirstAid, 5},
                       {Weapons_GlockWithCollimatorSight, 1, 20},
                       {Weapons_M16Modified, 1, 5},
                       {Weapons_AK47, 1, 5}};
// Only four common rows, so slots 4 and 5 stay hidden and the rare rows still begin in slot 6.
constexpr Row k28[] = {{Weapons_Glock, 1},          {Heal_FirstAid, 5},    {Weapons_Axe, 2},
                       {Weapons_Club, 1},           {Weapons_AK47, 1, 10}, {Weapons_SVD, 1, 10},
                       {Weapons_UZMachinegun, 1, 5}};
// Six common rows again; the rare ones weigh 20, 10 and 10, for backgrounds 1, 2 and 2.
constexpr Row k29[] = {{Clothes_TacticalCap, 1},
                       {Clothes_MilitaryBodyArmor, 1},
                       {Clothes_MilitaryPants, 1},
                       {Clothes_MilitaryBoots, 1},
                       {Weapons_Katana, 1},
                       {Weapons_Machete, 1},
                       {Weapons_GlockWithSilencer, 1, 20},
                       {Weapons_M16Modified, 1, 10},
                       {Weapons_AK47WithSilencer, 1, 10}};
// From here to the last table no row names a weight, so each has 99. BuyStaticPack delivers every
// row of a pack and does not read the weight.
constexpr Row k34[] = {{Heal_Bandage, 2}, {Heal_FirstAid, 1}, {Heal_GreenStimulants, 1}};
// Through BuyStaticPack the revive goes to the game manager's counter and the other three rows go
// to the mailbox.
constexpr Row k36[] = {{Heal_Reanimator, 1}, {Heal_Bandage, 2}, {Heal_FirstAid, 1}, {Heal_RedStimulants, 1}};
// Serves pack_37 and, through sharesWith, pack_49 as well; a change here changes both.
constexpr Row k37[] = {{Heal_Bandage, 2},
                       {Heal_FirstAid, 1},
                       {Heal_BlueStimulants, 1},
                       {Heal_StopRadin, 2},
                       {Heal_Reanimator, 2}};
// Through BuyStaticPack this adds 10 to the revive counter in one step and posts five mails.
constexpr Row k47[] = {{Heal_Reanimator, 10}, {Heal_FirstAid, 5},      {Heal_Bandage, 10},
                       {Heal_Health, 2},      {Heal_RageStimulant, 2}, {Heal_ResistanceToDamage, 2}};
// Its entry names no list field, so the record keeps the new list that PackData creates for
// itself.
constexpr Row k38[] = {{Clothes_BagMilitary, 1}};
// Nine rows, so BuyStaticPack makes nine separate posts; a count such as 20 travels inside one of
// them.
constexpr Row k48[] = {{Weapons_SpikedBat, 1},
                       {Weapons_Katana, 1},
                       {Weapons_Glock, 1},
                       {Clothes_ReinforcedJeans, 1},
                       {Clothes_ReinforcedJacket, 1},
                       {Clothes_WorkingBoots, 1},
                       {Clothes_Hat, 1},
                       {Food_Jerky, 20},
                       {Heal_FirstAid, 5}};
constexpr Row k51[] = {{Weapons_AK47, 1},
                       {Clothes_SpecialForcesHelmet, 1},
                       {Clothes_SpecialForcesArmor, 1},
                       {Clothes_SpecialForcesPants, 1},
                       {Clothes_SpecialForcesBoots, 1},
                       {Heal_FirstAid, 5}};
// Holds the same clothes and first aid as k51, with the Glock in place of the AK47. The two are
// separate lists, so a change to one leaves the other alone.
constexpr Row k53[] = {{Clothes_SpecialForcesHelmet, 1},
                       {Clothes_SpecialForcesArmor, 1},
                       {Clothes_SpecialForcesPants, 1},
                       {Clothes_SpecialForcesBoots, 1},
                       {Weapons_Glock, 1},
                       {Heal_FirstAid, 5}};
constexpr Row k54[] = {{Weapons_SpikedBat, 1},   {Weapons_Machete, 1}, {Weapons_Glock, 1},
                       {Clothes_Sneakers, 1},    {Clothes_Shirt, 1},   {Clothes_PantsWithPockets, 1},
                       {Clothes_BaseballCap, 1}, {Food_Jerky, 10},     {Heal_FirstAid, 5}};
constexpr Row k55[] = {{Furniture_StoneCutter, 1}, {Weapons_Katana, 1}, {Weapons_Revolver, 1},
                       {Clothes_WorkingBoots, 1},  {Clothes_Jacket, 1}, {Clothes_Jeans, 1},
                       {Clothes_Hat, 1},           {Food_Jerky, 15},    {Heal_FirstAid, 5}};
constexpr Row k56[] = {{Weapons_Destroyer, 1},
                       {Weapons_Sledgehammer, 1},
                       {Weapons_AK47, 1},
                       {Clothes_MilitaryBoots, 1},
                       {Clothes_MilitaryBodyArmor, 1},
                       {Clothes_MilitaryPants, 1},
                       {Clothes_TacticalCap, 1},
                       {Food_Jerky, 20},
                       {Heal_FirstAid, 5}};
constexpr Row k39[] = {{Weapons_Axe, 10}, {Resources_GasCutting, 1}, {Resources_AngleGrinder, 1}};
constexpr Row k40[] = {{Resources_GasCutting, 2}, {Resources_AngleGrinder, 2}};
// Serves pack_41 and pack_52, whose entries name the same list field. Only pack_41 brings the
// rows; if pack_52 named them too, the shared list would hold each row twice.
constexpr Row k41[] = {{Heal_FirstAid, 2},
                       {Weapons_Axe, 10},
                       {Weapons_AK47WithSilencer, 1},
                       {Resources_AngleGrinder, 5},
                       {Resources_GasCutting, 5}};
constexpr Row k42[] = {{Resources_PineLogs, 50}};
constexpr Row k43[] = {{Resources_Limestone, 50}};
constexpr Row k44[] = {{Resources_Limestone, 50}, {Resources_PineBoard, 50}};
constexpr Row k45[] = {{Resources_PineLogs, 100}, {Resources_Rope, 20}, {Resources_ScrapMetal, 20}};
// Large counts are fine as a single row: 375 bricks go to the mailbox as one post with the number
// 375.
constexpr Row k46[] = {{Resources_PineLogs, 21},
                       {Resources_Limestone, 170},
                       {Resources_PineBoard, 285},
                       {Resources_StoneBrick, 375},
                       {Resources_IronIngot, 215}};
// Meant for a key that already ends in "_1". Store::GiftBox takes "packGift_1" as it is, whereas
// PackKeyOfProduct would cut it to "packGift", which names no pack.
constexpr Row kGift[] = {{Clothes_TacticalCap, 1},   {Clothes_MilitaryBodyArmor, 1},
                         {Clothes_MilitaryPants, 1}, {Clothes_MilitaryBoots, 1},
                         {Weapons_Beretta, 1},       {Food_Water, 5},
                         {Food_Conserved, 5}};

using S = StorePacks;
// The description term shared by the six random packs, pack_24 to pack_29.
constexpr std::string_view kPossible = "Store/PossibleReward";
// Every pack in the order the catalogue fills them.
const Pack kPacks[] = {
    {"pack_23", 0, "Store/Best_SurvivorPack", "Store/Best_SurvivorPack_Description", 0, 0, k23, &S::pack1},
    {"pack_24", 1, "Store/Transport_MechanicPack", kPossible, 0, 0, k24, &S::pack2},
    {"pack_25", 2, "Store/Transport_SpecialistPack", kPossible, 0, 0, k25, &S::pack3},
    {"pack_4", 7, "Store/Transport_Gasoline", "Store/Transport_MechanicPack_Description", 10, 75, {}},
    {"pack_5", 7, "Store/Transport_Gasoline", "Store/Transport_MechanicPack_Description", 30, 180, {}},
    {"pack_6",
     7,
     "Store/Transport_GasolineCouple",
     "Store/Transport_GasolineCouple_Description",
     70,
     350,
     {}},
    {"pack_26", 3, "Store/Equipment_SupperessionPack", kPossible, 0, 0, k26, &S::pack7},
    {"pack_27", 4, "Store/Equipment_SpecialForcesPack", kPossible, 0, 0, k27, &S::pack8},
    {"pack_28", 5, "Store/Equipment_PackForUnlocking", kPossible, 0, 0, k28, &S::pack9},
    {"pack_29", 6, "Store/Equipment_SilencedPack", kPossible, 0, 0, k29, &S::pack10},
    {"pack_11", 8, "Store/SpeedUp_Booster1", "Store/SpeedUp_Day1", 1, 100, {}},
    {"pack_12", 8, "Store/SpeedUp_Booster3", "Store/SpeedUp_Day3", 3, 250, {}},
    {"pack_13", 8, "Store/SpeedUp_Booster7", "Store/SpeedUp_Day7", 7, 550, {}},
    {"pack_14", 8, "Store/SpeedUp_Booster14", "Store/SpeedUp_Day14", 14, 900, {}},
    {"pack_30", 9, "Store/Coins_50", "Store/Coins_50_Description", 0, 50, {}},
    {"pack_31", 9, "Store/Coins_250Free75", "Store/Coins_250Free75_Description", 0, 325, {}},
    {"pack_32", 9, "Store/Coins_375Free150", "Store/Coins_375Free150_Description", 0, 525, {}},
    {"pack_33", 9, "Store/Coins_650Free400", "Store/Coins_650Free400_Description", 0, 1150, {}},
    {"pack_34", 10, "Store/Medicines_Pack_1", "Store/Medicines_Pack_1_Desc", 0, 0, k34, &S::pack19},
    // Its contents are still open: no tile sells it.
    {"pack_35", 11, "Store/Medicines_Pack_2", "Store/Medicines_Pack_2_Desc", 0, 0, {}},
    {"pack_36", 12, "Store/Medicines_Pack_3", "Store/Medicines_Pack_3_Desc", 0, 0, k36, &S::pack21},
    {"pack_37", 13, "Store/Medicines_Pack_4", "Store/Medicines_Pack_4_Desc", 0, 0, k37, &S::pack22},
    {"pack_47", 23, "Store/Medicines_Pack_5", "Store/Medicines_Pack_5_Desc", 0, 0, k47, &S::pack47},
    {"pack_38", 14, "Offers/Offer_Name_pack_38", "Offers/Offer_Description_pack_38", 0, 0, k38},
    {"pack_48", 24, "Offers/Offer_Name_pack_48", "Offers/Offer_Description_pack_48", 0, 0, k48, &S::pack48},
    {"pack_49",
     13,
     "Offers/Offer_Name_pack_49",
     "Offers/Offer_Description_pack_49",
     0,
     0,
     {},
     nullptr,
     "pack_37"},
    {"pack_50", 8, "Offers/Offer_Name_pack_50", "Offers/Offer_Description_pack_50", 3, 125, {}},
    {"pack_51", 25, "Offers/Offer_Name_pack_51", "Offers/Offer_Description_pack_51", 0, 0, k51, &S::pack51},
    {"pack_52", 17, "Offers/Offer_Name_pack_52", "Offers/Offer_Description_pack_52", 0, 0, {}, &S::pack41},
    {"pack_53", 26, "Offers/Offer_Name_pack_53", "Offers/Offer_Description_pack_53", 0, 0, k53, &S::pack53},
    {"pack_54", 0, "Offers/Offer_Name_pack_54", "Offers/Offer_Description_pack_54", 0, 0, k54, &S::pack54},
    {"pack_55", 0, "Offers/Offer_Name_pack_55", "Offers/Offer_Description_pack_55", 0, 0, k55, &S::pack55},
    {"pack_56", 0, "Offers/Offer_Name_pack_56", "Offers/Offer_Description_pack_56", 0, 0, k56, &S::pack56},
    {"pack_39", 15, "Store/Raiders_SetForHaking_Label", "Store/Raiders_SetForHaking_Description", 0, 0, k39,
     &S::pack39},
    {"pack_40", 16, "Store/Raiders_SetForComplexTasks_Label", "Store/Raiders_SetForComplexTasks_Description",
     0, 0, k40, &S::pack40},
    {"pack_41", 17, "Store/Raiders_SuperSetForHacking_Label", "Store/Raiders_SuperSetForHacking_Description",
     0, 0, k41, &S::pack41},
    {"pack_42", 18, "Store/Building_Pine_Label", "Store/Building_Pine_Description", 0, 0, k42, &S::pack42},
    {"pack_43", 19, "Store/Building_Limestone_Label", "Store/Building_Limestone_Description", 0, 0, k43,
     &S::pack43},
    {"pack_44", 20, "Store/Building_Set_Label", "Store/Building_Set_Description", 0, 0, k44, &S::pack44},
    {"pack_45", 21, "Store/Building_Protection_Label", "Store/Building_Protection_Description", 0, 0, k45,
     &S::pack45},
    {"pack_46", 22, "Store/Building_StoneRoom_Label", "Store/Building_StoneRoom_Description", 0, 0, k46,
     &S::pack46},
    {"packGift_1", -1, "", "", 0, 0, kGift, &S::packGift1},
};

}  // namespace store_catalogue

void StorePacks::Describe(engine::TypeDescription& t) {
  t.Field("packIcons", &StorePacks::packIcons);
  // Only registered here; Fill takes its pictures from packIcons alone.
  t.Field("offerIcons", &StorePacks::offerIcons);
}

void StorePacks::OnCreate() {
  // The first catalogue stays in charge: a later one returns before Fill and remains empty. Store
  // does the opposite and lets the newest instance take over.
  if (StorePacks* live = Instance(); live != nullptr && live != this) return;
  TakeInstance();
  Fill();
}

// Only appends, so it has to run once per object: a second run would double the rows of pack0 and
// of every list held in a field.
void StorePacks::Fill() {
  platform::Random& random = platform::Current().Random();
  for (const auto& w : store_catalogue::kWheel) {
    StoreItem row;
    row.item = w.item;
    // The upper bound is exclusive, so this gives 3 or 4. The count is drawn here once and then
    // stays with the row, separately for the logs and the seeds.
    if (w.threeOrFour) row.number = random.Range(3, 5);
    row.chanceBox = w.chanceBox;
    row.chanceWin = w.chanceWin;
    row.group = w.group;
    pack0->push_back(row);
  }
  for (const auto& spec : store_catalogue::kPacks) {
    PackData record;
    // Copies the pointer, not the rows, so both packs also share the draw marks. The call to at
    // throws if the other key is not filled in yet, which is why pack_37 stands before pack_49. A
    // list field has no such order: pack_52 is filled before pack_41 and still sees the rows added
    // later.
    if (!spec.sharesWith.empty()) record.pack = packs.at(std::string(spec.sharesWith)).pack;
    else if (spec.list != nullptr) record.pack = this->*spec.list;
    // Rows go through the pointer into whichever list was chosen above. An entry without rows,
    // such as pack_4, adds none.
    for (const auto& r : spec.rows) {
      StoreItem row;
      row.item = r.item;
      row.number = r.number;
      row.chanceBox = r.chanceBox;
      record.pack->push_back(row);
    }
    // An index of -1 or one past the end leaves the picture empty. The highest index in the table
    // is 26, for pack_53, so packIcons needs 27 entries for every pack to get its picture.
    if (spec.icon >= 0 && static_cast<size_t>(spec.icon) < packIcons.size())
      record.icon = packIcons[spec.icon];
    record.namePack = spec.namePack;
    record.description = spec.description;
    record.number = spec.number;
    record.gold = spec.gold;
    // PackData declares its copy constructor and so has no move constructor: this copies the
    // record, and the copy points to the same rows. A key used twice would keep its first record,
    // though the second entry's rows might already be in a shared list.
    packs.emplace(spec.key, std::move(record));
  }
}

// Keys must match exactly, and an unknown one gives null. The const covers the record but not its
// rows, which can still be changed through the shared pointer.
const PackData* StorePacks::Find(std::string_view key) const {
  const auto found = packs.find(key);
  return found == packs.end() ? nullptr : &found->second;
}

// The same lookup for callers that change the record itself; what they write is seen by everyone
// who finds the key afterwards.
PackData* StorePacks::Find(std::string_view key) {
  const auto found = packs.find(key);
  return found == packs.end() ? nullptr : &found->second;
}
