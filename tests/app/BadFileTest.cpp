// The built program started on a data folder or content pack with one bad file or stored value:
// for each, the exit code, what it says, which files it keeps aside or leaves untouched, where a
// bad stored value ends up, and a generous bound on the run's time (against hangs). A saved game it
// cannot use as it is stops the program before any scene with the reason, the file left byte for
// byte and nothing moved aside; one that is really damaged is kept aside whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "platform/Log.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/BundleSplice.h"
#include "support/PlatformNoFileOverride.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"
#include "support/StoreFileProbe.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A sound store with enough values to span several pages, written by the program's own store.
void WriteStore(const fs::path& file) {
  fs::create_directories(file.parent_path());
  platform::Log log([](platform::LogLevel, std::string_view) {});
  platform::SqlitePreferenceStore store(file, log);
  for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(40, 'v'));
  store.SetInt("LicenseAgree", 1);
  ASSERT_TRUE(store.Flush());
}

// Agree, then take the device save from the save-source choice a cloud load error leaves open.
constexpr const char* kChooseDevice =
    "seconds 1\n"
    "press Canvas/licensePopUp/AgreeButton\n"
    "seconds 2\n"
    "press StartCanvas/root/DevicePanel/LoadButton\n"
    "until-scene MainMenu 30\n";

struct Folders {
  fs::path data;
  fs::path content;
  std::string script;             // empty: the shipped start-up script
  std::string goTo;               // a scene the program switches to once the first is up (--goto)
  bool held = false;              // the program runs held to file permissions, even as root
  std::shared_ptr<void> holding;  // kept busy while the program runs (a lock on the store)
};

struct BadFile {
  const char* name;
  std::function<void(Folders&)> prepare;
  int exit;            // the program's exit code
  const char* said;    // a text the program prints, or "" for none
  bool reachesHome;    // the road still reaches "Level01"
  const char* bad;     // the bad file in the data folder, or "" when it is elsewhere
  const char* keptAs;  // where its bytes must be afterwards, unchanged (itself when untouched, "" when
                       // it must be gone)
  // A bound against a hang, never a speed goal: the run is killed past it (and fails).
  std::chrono::seconds bound = std::chrono::seconds(120);
  // Where a bad stored value ends up, or what else must hold once the program has ended.
  std::function<void(const Folders&, const std::string& output)> after = nullptr;
  // A stop (SIGTERM) this long after the program prints `stopAt`, instead of the script's end.
  const char* stopAt = nullptr;
  std::chrono::milliseconds stopAfter{0};
};

void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }

const std::string kShippedScript = std::string(VORLANE_SOURCE_DIR) + "/content/scripts/start.txt";

std::vector<std::string> Command(const Folders& f, const std::string& script) {
  std::vector<std::string> command =
      f.held ? platform::fakes::PlatformNoFileOverride::CommandPrefix() : std::vector<std::string>{};
  for (const std::string& word :
       {std::string(VORLANE_PROGRAM), std::string("--headless"), std::string("--data-dir"), f.data.string(),
        std::string("--content"), f.content.string(), std::string("--bundle-url"),
        "file://" + std::string(VORLANE_BUNDLE_DIR) + "/", std::string("--script"), script})
    command.push_back(word);
  if (!f.goTo.empty()) {
    command.push_back("--goto");
    command.push_back(f.goTo);
  }
  return command;
}

// The program's exit code for a data folder or saved game it cannot use as it is.
constexpr int kSaveRefused = 3;

class BadFileTest : public ::testing::TestWithParam<BadFile> {
 protected:
  ~BadFileTest() override {
    std::error_code ignored;
    fs::permissions(folders.data, fs::perms::owner_all, ignored);
    if (*GetParam().bad) fs::permissions(folders.data / GetParam().bad, fs::perms::owner_all, ignored);
  }
  platform::fakes::PlatformTempFolder folder;
  Folders folders{folder / "data", fs::path(VORLANE_SOURCE_DIR) / "content", "", "", false, nullptr};
};

TEST_P(BadFileTest, the_program_answers_the_bad_file_as_the_table_says) {
  const BadFile& row = GetParam();
  row.prepare(folders);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::string before = *row.bad ? ReadBytes(folders.data / row.bad) : "";

  std::string script = kShippedScript;
  if (!folders.script.empty()) {
    script = (folder / "script.txt").string();
    std::ofstream(script) << folders.script;
  }
  vorlane::testing::ProgramProcess run(Command(folders, script));
  ASSERT_TRUE(run.Started());
  if (row.stopAt != nullptr) {
    ASSERT_TRUE(run.WaitForLine(row.stopAt, row.bound)) << run.Output();
    std::this_thread::sleep_for(row.stopAfter);
    run.Kill(SIGTERM);
  }
  EXPECT_EQ(run.Finish(row.bound), row.exit) << run.Output();
  folders.holding.reset();
  if (*row.bad) {
    std::error_code ignored;
    fs::permissions(folders.data, fs::perms::owner_all, ignored);
    fs::permissions(folders.data / row.keptAs, fs::perms::owner_read | fs::perms::owner_write, ignored);
  }
  const std::string& output = run.Output();
  if (*row.said) {
    EXPECT_NE(output.find(row.said), std::string::npos) << output;
  }
  if (row.exit == kSaveRefused) {
    EXPECT_NE(
        output.find("vorlane: the saved game cannot be used: " + (folders.data / row.bad).string() + " "),
        std::string::npos)
        << output;
    EXPECT_EQ(output.find("vorlane: scene"), std::string::npos) << "no scene opens\n" << output;
  }
  EXPECT_EQ(run.Printed("vorlane: scene Level01"), row.reachesHome) << output;
  if (*row.bad && !*row.keptAs) {
    EXPECT_FALSE(fs::exists(folders.data / row.bad)) << row.bad << " is still there\n" << output;
  } else if (*row.bad) {
    ASSERT_TRUE(fs::exists(folders.data / row.keptAs)) << row.keptAs << "\n" << output;
    EXPECT_TRUE(ReadBytes(folders.data / row.keptAs) == before)
        << row.bad << " is not kept as it was in " << row.keptAs;
    if (std::string_view(row.bad) == row.keptAs) {
      EXPECT_FALSE(fs::exists(folders.data / (std::string(row.bad) + ".damaged"))) << "nothing moved aside";
    }
  }
  if (row.reachesHome) {
    EXPECT_EQ(vorlane::testing::StoreIntegrity(folders.data / "preferences.sqlite"), "ok") << run.Output();
  }
  if (row.after) row.after(folders, output);
}

const fs::path kStore = "preferences.sqlite";

const BadFile kRows[] = {
    {"store_that_is_not_a_database",
     [](const Folders& f) { WriteBytes(f.data / kStore, std::string(8192, 'x')); }, 0, "is damaged", true,
     "preferences.sqlite", "preferences.sqlite.damaged"},
    {"store_cut_in_half",
     [](const Folders& f) {
       WriteStore(f.data / kStore);
       const std::string whole = ReadBytes(f.data / kStore);
       WriteBytes(f.data / kStore, whole.substr(0, whole.size() / 2));
     },
     0, "is damaged", true, "preferences.sqlite", "preferences.sqlite.damaged"},
    {"store_with_a_damaged_page",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       std::string bytes = ReadBytes(f.data / kStore);
       // The header of the second page, where the table's tree starts.
       for (size_t i = 4096; i < 4196 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
       WriteBytes(f.data / kStore, bytes);
     },
     0, "is damaged", true, "preferences.sqlite", "preferences.sqlite.damaged"},
    {"store_locked_by_another_program",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       auto holder = std::make_shared<platform::SqliteConnection>(f.data / kStore);
       ASSERT_TRUE(holder->Execute("BEGIN EXCLUSIVE"));
       f.holding = holder;
     },
     kSaveRefused, "is locked by another program (database is locked)", false, "preferences.sqlite",
     "preferences.sqlite"},
    {"store_that_cannot_be_read",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       fs::permissions(f.data / kStore, fs::perms::none);
       f.held = true;
     },
     kSaveRefused, "cannot be opened (unable to open database file (Permission denied))", false,
     "preferences.sqlite", "preferences.sqlite"},
    {"store_in_a_read_only_folder",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       fs::permissions(f.data, fs::perms::owner_read | fs::perms::owner_exec);
       f.held = true;
     },
     kSaveRefused, "cannot be written (attempt to write a readonly database)", false, "preferences.sqlite",
     "preferences.sqlite"},
    {"store_written_by_a_newer_version",
     [](Folders& f) {
       WriteStore(f.data / kStore);
       ASSERT_TRUE(platform::SqliteConnection(f.data / kStore).Execute("PRAGMA user_version=7"));
     },
     kSaveRefused, "was written by a newer version of the game (format 7; this version reads format 1)",
     false, "preferences.sqlite", "preferences.sqlite"},
    {"cloud_slot_that_is_a_folder",
     [](Folders& f) {
       fs::create_directories(f.data / "cloud/slots/VorlaneSaveSlot.slot");
       f.script = kChooseDevice;
     },
     0, "vorlane: shows StartCanvas/root", false, "cloud/slots/VorlaneSaveSlot.slot",
     "cloud/slots/VorlaneSaveSlot.slot"},
    {"cloud_slot_that_cannot_be_read",
     [](Folders& f) {
       WriteBytes(f.data / "cloud/slots/VorlaneSaveSlot.slot", "Main|01/01/2026 00:00:00\nnot read\n");
       fs::permissions(f.data / "cloud/slots/VorlaneSaveSlot.slot", fs::perms::none);
       f.held = true;
       f.script = kChooseDevice;
     },
     0, "vorlane: shows StartCanvas/root", false, "cloud/slots/VorlaneSaveSlot.slot",
     "cloud/slots/VorlaneSaveSlot.slot"},
};

// The shipped start-up road, agreeing and giving a name, to a second in the home: there the
// home's savers have loaded what they save again when the program quits.
const std::string kToTheHome =
    "seconds 1\n"
    "optional press Canvas/licensePopUp/AgreeButton\n"
    "until-scene MainMenu 60\n"
    "frames 2\n"
    "optional type Canvas/name_popup/Body/NameInputField Mira\n"
    "optional press Canvas/name_popup/Body/ConfirmButton\n"
    "until-scene Level01 60\n"
    "seconds 1\n";

// A first start with values already in the store, as a damaged or hostile save would leave them;
// the road goes to the home and, with `script`, on from there.
std::function<void(Folders&)> StoredValues(std::vector<std::pair<std::string, std::string>> values,
                                           std::string script = "seconds 1\n") {
  return [values = std::move(values), script = std::move(script)](Folders& f) {
    f.script = kToTheHome + script;
    fs::create_directories(f.data);
    platform::Log log([](platform::LogLevel, std::string_view) {});
    platform::SqlitePreferenceStore store(f.data / kStore, log);
    for (const auto& [key, value] : values) store.SetString(key, value);
    ASSERT_TRUE(store.Flush());
  };
}
std::function<void(Folders&)> StoredValue(std::string key, const std::function<std::string()>& value) {
  return StoredValues({{std::move(key), value()}});
}

// `count` saved places of the bag's kind, "ID=..&index=..&amount=..&durability=0" joined by ";".
std::string BagEntries(int count, int id, const std::string& amount) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ';';
    text +=
        "ID=" + std::to_string(id) + "&index=" + std::to_string(i) + "&amount=" + amount + "&durability=0";
  }
  return text;
}

std::vector<std::string> StoredEntries(const Folders& f, const std::string& key) {
  std::vector<std::string> entries;
  const auto text = vorlane::testing::StoredText(f.data / kStore, key);
  if (!text || text->empty()) return entries;
  std::stringstream in(*text);
  for (std::string entry; std::getline(in, entry, ';');) entries.push_back(entry);
  return entries;
}

// The stone pickaxe (one to a stack) and pine logs (50 to a stack) of the item database.
constexpr int kStonePickaxeId = 147;
constexpr int kPineLogsId = 27;

// The bag of the home holds what it could of the stored value: at most the places a collection
// may have, each stack within its item's stack size.
std::function<void(const Folders&, const std::string&)> BagSavedBackAs(size_t places, std::string first) {
  return [places, first = std::move(first)](const Folders& f, const std::string& output) {
    const auto entries = StoredEntries(f, "Collection_Inventory");
    ASSERT_EQ(entries.size(), places) << output;
    EXPECT_EQ(entries.front(), first);
  };
}

const BadFile kValueRows[] = {
    {"bag_of_32000_entries",
     StoredValue("Collection_Inventory", [] { return BagEntries(32000, kStonePickaxeId, "1"); }), 0, "", true,
     "", "", std::chrono::seconds(240), BagSavedBackAs(10000, "ID=147&index=0&amount=1&durability=0")},
    {"bag_of_1000000_entries",
     StoredValue("Collection_Inventory", [] { return BagEntries(1000000, kStonePickaxeId, "1"); }), 0, "",
     true, "", "", std::chrono::seconds(240), BagSavedBackAs(10000, "ID=147&index=0&amount=1&durability=0")},
    {"stored_amount_of_2147483648",
     StoredValue("Collection_Inventory", [] { return BagEntries(1, kPineLogsId, "2147483648"); }), 0, "",
     true, "", "", std::chrono::seconds(120), BagSavedBackAs(1, "ID=27&index=0&amount=50&durability=0")},
};

// From the home out to the world map and into the forest, as the shipped forest road goes.
const std::string kHomeToTheForest =
    "axis Horizontal -1 4.5\n"
    "expect vorlane: shows ItemWindows/ExitPopup\n"
    "press ItemWindows/ExitPopup/Close\n"
    "seconds 0.5\n"
    "axis Horizontal 1 2.5\n"
    "axis Horizontal -1 3\n"
    "until-scene Locations 60\n"
    "tap Canvas/GhostForest Easy\n"
    "until-scene GhostForest 60\n";

// The forest as a visit left it (Easy), with two zombies placed out of the world: one beyond float's
// range, one far enough that a tile or cell index of its place would overflow an int.
const std::string kForestOutOfTheWorld = R"({"Items":[
  {"name":"Zombie","tag":"Enemy","position":{"x":1e39,"y":0,"z":-14},"rotation":{"x":0,"y":0,"z":0,"w":1},
   "typeObject":1,"paramsJson":"{\"items\":[{\"key\":\"HP\",\"value\":\"60\"},{\"key\":\"StartPosstion_x\",\"value\":\"1e39\"},{\"key\":\"StartPosstion_y\",\"value\":\"0\"},{\"key\":\"StartPosstion_z\",\"value\":\"-14\"}]}"},
  {"name":"Zombie","tag":"Enemy","position":{"x":-14,"y":0,"z":3e38},"rotation":{"x":0,"y":0,"z":0,"w":1e39},
   "typeObject":1,"paramsJson":"{\"items\":[{\"key\":\"HP\",\"value\":\"60\"},{\"key\":\"StartPosstion_x\",\"value\":\"-14\"},{\"key\":\"StartPosstion_y\",\"value\":\"0\"},{\"key\":\"StartPosstion_z\",\"value\":\"3e38\"}]}"},
  {"name":"ForestCrate","tag":"Resource","position":{"x":-24,"y":0,"z":-2.5},"typeObject":2,
   "uniqueName":"forest_crate","itemsJson":"{\"Items\":[{\"id\":5,\"amount\":2,\"durability\":0,\"index\":0}]}"}]})";

const BadFile kRoadRows[] = {
    {"restored_positions_of_1e39_and_3e38",
     StoredValues({{"nameDynLocation", "GhostForestEasy"}, {"LocationDynDataSave", kForestOutOfTheWorld}},
                  kHomeToTheForest + "seconds 2\n"),
     0, "", true, "", "", std::chrono::seconds(240),
     [](const Folders& f, const std::string& output) {
       // Refused like a non-finite place: the zombies stand at the origin's coordinate instead,
       // and the forest's next save holds only places inside the world.
       EXPECT_NE(output.find("vorlane: scene GhostForest"), std::string::npos) << output;
       const auto saved = vorlane::testing::StoredText(f.data / kStore, "LocationDynDataSave");
       ASSERT_TRUE(saved.has_value()) << output;
       const engine::Json forest = engine::Json::parse(*saved);
       int zombies = 0;
       for (const engine::Json& record : forest["Items"]) {
         for (const char* axis : {"x", "y", "z"})
           EXPECT_LT(std::fabs(record["position"].value(axis, 0.0)), 1e6) << record.dump();
         zombies += record.value("name", std::string()) == "Zombie" ? 1 : 0;
       }
       EXPECT_EQ(zombies, 2) << *saved;
     }},
    {"stop_a_tenth_of_a_second_after_arriving_in_the_forest",
     [](Folders& f) { f.script = kToTheHome + kHomeToTheForest + "seconds 60\n"; }, 1,
     "stopped by a signal before the script ended", true, "", "", std::chrono::seconds(240),
     [](const Folders& f, const std::string& output) {
       // The visit is saved as it stands: the forest's crates are there for the next visit.
       EXPECT_EQ(vorlane::testing::StoredText(f.data / kStore, "nameDynLocation"), "GhostForestEasy")
           << output;
       const auto saved = vorlane::testing::StoredText(f.data / kStore, "LocationDynDataSave");
       ASSERT_TRUE(saved.has_value()) << output;
       EXPECT_NE(saved->find("\"uniqueName\":\"forest_crate\""), std::string::npos) << *saved;
     },
     "vorlane: scene GhostForest", std::chrono::milliseconds(100)},
    {"device_clock_moved_past_2038",
     [](Folders& f) {
       // The device clock moved from now to past January 2038 while at home.
       f.script = kToTheHome + "clock +300000000\nclock +300000000\n" + kHomeToTheForest + "seconds 2\n";
     },
     0, "", true, "", "", std::chrono::seconds(240),
     [](const Folders& f, const std::string& output) {
       // The road still leads to the forest, and the stamps it stores hold at the last second a
       // 32-bit stamp can tell instead of wrapping back to 1901.
       EXPECT_NE(output.find("vorlane: scene GhostForest"), std::string::npos) << output;
       EXPECT_EQ(vorlane::testing::StoredText(f.data / kStore, "TimeLastSaveDevice"), "2147483647") << output;
     }},
};

// A returning player's data folder, left by one run of the shipped road, with the "scenes" bundle
// in "AssetBundles" then damaged by `damage`.
std::function<void(Folders&)> ScenesBundle(std::function<void(std::string&)> damage) {
  return [damage = std::move(damage)](Folders& f) {
    vorlane::testing::ProgramProcess first(Command(f, kShippedScript));
    ASSERT_EQ(first.Finish(), 0) << first.Output();
    const fs::path bundle = f.data / "AssetBundles/scenes";
    std::string bytes = ReadBytes(bundle);
    ASSERT_FALSE(bytes.empty());
    damage(bytes);
    WriteBytes(bundle, bytes);
  };
}

// The loading scene's own recovery (forget the bundle, tell, quit) ends a scripted run as a failure.
// The returning player is on the way to the world map: the home's HUD marked the training done.
constexpr const char* kBundleRefused =
    "the game quit in scene IntermediateScene before the script ended: cannot open \"Locations\"";

const BadFile kBundleRows[] = {
    {"scenes_bundle_cut_in_half", ScenesBundle([](std::string& bytes) { bytes.resize(bytes.size() / 2); }), 1,
     kBundleRefused, false, "AssetBundles/scenes", ""},
    {"scenes_bundle_with_a_bit_flipped", ScenesBundle([](std::string& bytes) {
       // Inside a scene document: its JSON still parses, only the checksum tells.
       const size_t at = bytes.find("\"objects\"");
       ASSERT_NE(at, std::string::npos);
       bytes[at + 1] = static_cast<char>(bytes[at + 1] ^ 0x01);
     }),
     1, kBundleRefused, false, "AssetBundles/scenes", ""},
    {"scene_20000_deep_in_the_scenes_bundle", ScenesBundle([](std::string& bytes) {
       bytes = vorlane::testing::WithDocument(bytes, "scenes/Locations.json",
                                              vorlane::testing::NestedScene(20000));
       ASSERT_FALSE(bytes.empty()) << "the bundle holds the world map";
     }),
     1, kBundleRefused, false, "AssetBundles/scenes", ""},
};

// A copy of the shipped content beside the data folder, with one file cut to its first bytes
// (or made a folder), for the rows of broken content.
void OwnContent(Folders& f) {
  f.content = f.data.parent_path() / "content";
  fs::copy(fs::path(VORLANE_SOURCE_DIR) / "content", f.content, fs::copy_options::recursive);
}
std::function<void(Folders&)> Truncated(const char* file, size_t keep) {
  return [file, keep](Folders& f) {
    OwnContent(f);
    WriteBytes(f.content / file, ReadBytes(f.content / file).substr(0, keep));
  };
}

const BadFile kContentRows[] = {
    {"main_menu_cut_short", Truncated("scenes/MainMenu.json", 300), 1,
     "scenes/MainMenu.json is not valid JSON: parse error at line", false, "", ""},
    {"first_scene_a_folder",
     [](Folders& f) {
       OwnContent(f);
       fs::remove(f.content / "scenes/Init.json");
       fs::create_directory(f.content / "scenes/Init.json");
     },
     1, "scenes/Init.json cannot be read: is a folder", false, "", ""},
    {"item_database_cut_short", Truncated("items/ItemDatabase.json", 200), 1,
     "items/ItemDatabase.json cannot be used: ItemDatabase.json: item database: not valid JSON", true, "",
     ""},
    {"localisation_table_cut_short", Truncated("localisation/English.json", 200), 1,
     "localisation/English.json is not a JSON object of sections of texts", false, "", ""},
    {"main_menu_20000_deep",
     [](Folders& f) {
       OwnContent(f);
       WriteBytes(f.content / "scenes/MainMenu.json", vorlane::testing::NestedScene(20000));
     },
     1, "scenes/MainMenu.json nests deeper than 512 levels of arrays and objects", false, "", ""},
    {"initial_collection_size_of_2000000000",
     [](Folders& f) {
       OwnContent(f);
       engine::Json menu = engine::Json::parse(ReadBytes(f.content / "scenes/MainMenu.json"));
       menu["objects"].push_back(engine::Json::parse(R"({"name": "Hoard", "components": [
           {"type": "Velkin.Pallimor.ItemCollectionBase", "fields": {"initialCollectionSize": 2000000000}}]})"));
       WriteBytes(f.content / "scenes/MainMenu.json", menu.dump());
     },
     1, "Velkin.Pallimor.ItemCollectionBase.initialCollectionSize is 2000000000, not a count from 0 to 10000",
     false, "", "", std::chrono::seconds(120),
     [](const Folders& f, const std::string& output) {
       EXPECT_NE(output.find("vorlane: content file " + (f.content / "scenes/MainMenu.json").string() +
                             " at objects["),
                 std::string::npos)
           << output;
     }},
};

// The home's kit with a carpentry table beside the player's place, as a scene of the content copy
// (the home itself comes from the bundle); the program goes there at once.
constexpr const char* kTableScene = "TestHomeTable";
void HomeWithATable(Folders& f) {
  OwnContent(f);
  engine::Json home = engine::Json::parse(ReadBytes(f.content / "scenes/Level01.json"));
  home["bundle"] = "none";
  engine::Json& objects = home["objects"];
  for (auto object = objects.begin(); object != objects.end(); ++object) {
    if (object->value("id", std::string()) != "windows") continue;
    (*object)["overrides"] = engine::Json::parse(R"([{"component": "Velkin.Pallimor.InventoryManager",
        "fields": {"craftingLayout": {"ref": "stationWindow"}}}])");
    // The station window, in the item windows' group, so the manager's field finds it.
    objects.insert(object, engine::Json::parse(R"({"id": "stationWindow", "template": "UI/CraftingLayout",
        "parent": "windows", "priority": -1})"));
    break;
  }
  engine::Json table =
      engine::Json::parse(ReadBytes(f.content / "resources/Stations/CarpentryTable.json"))["object"];
  table["position"] = {1.5, 0, 0};
  for (engine::Json& component : table["components"]) {
    if (component["type"] == "Tessaro.Inventory.CraftingLayout")
      component["fields"]["_uniqueName"] = "Carpentry 1";
  }
  // The hand button works at benches; the station templates leave that to what places them.
  table["components"].push_back(engine::Json::parse(
      R"({"type": "CraftObject", "fields": {"ObjectName": "CarpentryTable", "MaximumInteractionDistance": 2, "interactionType": 3}})"));
  objects.push_back(table);
  WriteBytes(f.content / "scenes" / (std::string(kTableScene) + ".json"), home.dump());
}

constexpr int kOakLogsId = 55;
constexpr int kOakBoardId = 54;

// The sum of the amounts of item `id` in a stored grid.
int StoredAmount(const Folders& f, const std::string& key, int id) {
  int amount = 0;
  const std::string prefix = "ID=" + std::to_string(id) + "&";
  for (const std::string& entry : StoredEntries(f, key)) {
    if (entry.rfind(prefix, 0) != 0) continue;
    const size_t at = entry.find("&amount=");
    if (at != std::string::npos) amount += std::stoi(entry.substr(at + 8));
  }
  return amount;
}

const BadFile kStationRows[] = {
    {"stored_crafting_start_of_minus_2_31",
     [](Folders& f) {
       HomeWithATable(f);
       f.goTo = kTableScene;
       f.script = std::string("until-scene ") + kTableScene +
                  " 60\n"
                  "seconds 1\n"
                  "hold Canvas/UI/InteractionButton 3\n"
                  "seconds 1\n";
       fs::create_directories(f.data);
       platform::Log log([](platform::LogLevel, std::string_view) {});
       platform::SqlitePreferenceStore store(f.data / kStore, log);
       // A cycle begun at the first second a 32-bit stamp tells, in December 1901, with ten logs
       // laid in the table's grid.
       store.SetInt("Carpentry 1_Dat", std::numeric_limits<int32_t>::min());
       store.SetString("Carpentry_1_ItemsCollection",
                       "ID=" + std::to_string(kOakLogsId) + "&index=0&amount=10&durability=0");
       ASSERT_TRUE(store.Flush());
     },
     0, "vorlane: shows ItemWindows/CraftingLayout/Grid", false, "", "", std::chrono::seconds(120),
     [](const Folders& f, const std::string& output) {
       // 124 years of two-minute cycles: every log is crafted into two boards at once and the
       // table goes idle, its stored start back to none.
       EXPECT_NE(output.find(std::string("vorlane: scene ") + kTableScene), std::string::npos) << output;
       EXPECT_EQ(vorlane::testing::StoredText(f.data / kStore, "Carpentry 1_Dat"), "0") << output;
       EXPECT_EQ(StoredAmount(f, "Carpentry_1_ItemsCollection", kOakLogsId), 0) << output;
       EXPECT_EQ(StoredAmount(f, "Carpentry_1_RewardItemsCollection", kOakBoardId), 20) << output;
     }},
};

INSTANTIATE_TEST_SUITE_P(Stations, BadFileTest, ::testing::ValuesIn(kStationRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Content, BadFileTest, ::testing::ValuesIn(kContentRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Bundles, BadFileTest, ::testing::ValuesIn(kBundleRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Values, BadFileTest, ::testing::ValuesIn(kValueRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Roads, BadFileTest, ::testing::ValuesIn(kRoadRows),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

}  // namespace
