/*
 * Checks that the preference gateway keeps a list of known keys for each of its three value types,
 * beside the values themselves. The lists are loaded by the first read, write, delete or save,
 * changed in memory, and written back to the store by Save(). Tests write straight into the store
 * to play an earlier run, since that leaves the lists in memory untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/XMLHelper.h"
#include "support/PlatformTestServices.h"

namespace {

using Keys = std::vector<std::string>;

class GP_PlayerPrefsTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformTestServices services;
  platform::MemoryPreferenceStore& store = services.Store();

  Keys StoredList(std::string_view storeKey) {
    // A missing or unreadable list turns into a marker entry, so it cannot pass for the empty list
    // that some tests expect.
    return XMLHelper::Deserialize<Keys>(store.GetString(storeKey)).value_or(Keys{"<not a string array>"});
  }
};

TEST_F(GP_PlayerPrefsTest, reading_a_missing_key_answers_the_default_and_records_nothing) {
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Gold", 7), 7);
  EXPECT_EQ(GP_PlayerPrefs::GetFloat("HP"), 0.0f);
  EXPECT_EQ(GP_PlayerPrefs::GetString("Name"), "");
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyInt().empty());
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyFloat().empty());
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyString().empty());

  // Gold was asked for above without being listed; the write is what records it.
  GP_PlayerPrefs::SetInt("Gold", 3);
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyInt(), Keys{"Gold"});
}

TEST_F(GP_PlayerPrefsTest, reading_a_stored_key_that_was_never_recorded_records_it) {
  // Written past the gateway, so the key is unknown to the list until the read finds a value for
  // it.
  store.SetFloat("HP", 40);
  EXPECT_EQ(GP_PlayerPrefs::GetFloat("HP", 100), 40.0f);
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyFloat(), Keys{"HP"});
}

TEST_F(GP_PlayerPrefsTest,
       a_key_written_as_int_and_as_float_stands_on_both_lists_and_delete_removes_it_from_both) {
  GP_PlayerPrefs::SetInt("Mixed", 1);
  GP_PlayerPrefs::SetFloat("Mixed", 2);
  // A second int write after the float write neither takes the key off the float list nor lists it
  // twice.
  GP_PlayerPrefs::SetInt("Mixed", 3);
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyInt(), Keys{"Mixed"});
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyFloat(), Keys{"Mixed"});

  GP_PlayerPrefs::DeleteKey("Mixed");
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyInt().empty());
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyFloat().empty());
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Mixed"));
}

TEST_F(GP_PlayerPrefsTest, a_refused_write_raises_and_leaves_the_key_recorded) {
  store.RefuseWrites(true);
  // The key is recorded before the store is written, so the throw leaves a listed key without a
  // value. Loading a stored list drops such keys.
  EXPECT_THROW(GP_PlayerPrefs::SetString("Name", "x"), platform::PreferenceWriteError);
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyString(), Keys{"Name"});
}

TEST_F(GP_PlayerPrefsTest, stored_lists_load_on_first_use_without_keys_whose_values_are_gone) {
  // Gone has no value in the store, so loading drops it, and the later write adds Level at the
  // end.
  store.SetString(GP_PlayerPrefs::kListOfKeyInt, XMLHelper::Serialize({"Gold", "Gone", "Points"}));
  store.SetInt("Gold", 1);
  store.SetInt("Points", 2);
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyInt().empty()) << "asking for a list does not load it";

  GP_PlayerPrefs::SetInt("Level", 1);
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyInt(), (Keys{"Gold", "Points", "Level"}));
}

TEST_F(GP_PlayerPrefsTest, a_stored_list_naming_a_key_twice_loads_it_once_so_a_delete_forgets_it) {
  store.SetString(GP_PlayerPrefs::kListOfKeyString, XMLHelper::Serialize({"Name", "Name", "Town"}));
  store.SetString("Name", "Mira");
  store.SetString("Town", "Ash");
  // As the first gateway call, this loads the list: Name, Name, Town shrinks to Name, Town, and
  // the delete leaves Town.
  GP_PlayerPrefs::DeleteKey("Name");
  // A key left on the list after its delete would come back in a snapshot as an empty text.
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyString(), Keys{"Town"});
}

TEST_F(GP_PlayerPrefsTest, a_stored_list_that_is_not_a_string_array_loads_empty_with_a_log_line) {
  store.SetString(GP_PlayerPrefs::kListOfKeyFloat, "<ArrayOfInt><int>1</int></ArrayOfInt>");
  store.SetString(GP_PlayerPrefs::kListOfKeyInt, "not xml <");
  store.SetInt("Gold", 1);
  // The unreadable int list counts as empty, so this read records Gold as a new key.
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Gold"), 1);
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyInt(), Keys{"Gold"});
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyFloat().empty());
  EXPECT_TRUE(services.LogLines().Contains("_listOfKeyInt"));
}

TEST_F(GP_PlayerPrefsTest, save_writes_the_three_lists_past_the_gateway) {
  GP_PlayerPrefs::SetFloat("HP", 1);
  GP_PlayerPrefs::SetInt("Gold", 1);
  GP_PlayerPrefs::SetString("Name", "a");
  GP_PlayerPrefs::Save();
  EXPECT_EQ(StoredList(GP_PlayerPrefs::kListOfKeyFloat), Keys{"HP"});
  EXPECT_EQ(StoredList(GP_PlayerPrefs::kListOfKeyInt), Keys{"Gold"});
  EXPECT_EQ(StoredList(GP_PlayerPrefs::kListOfKeyString), Keys{"Name"})
      << "the list keys themselves are never listed";

  GP_PlayerPrefs::SetInt("Points", 2);
  GP_PlayerPrefs::Save();
  EXPECT_EQ(StoredList(GP_PlayerPrefs::kListOfKeyInt), (Keys{"Gold", "Points"})) << "the latest save wins";
}

TEST_F(GP_PlayerPrefsTest, a_save_before_any_other_call_keeps_the_stored_lists) {
  store.SetString(GP_PlayerPrefs::kListOfKeyInt, XMLHelper::Serialize({"BossIsDead"}));
  store.SetInt("BossIsDead", 1);
  // Save loads the lists before it writes them. Otherwise the empty lists in memory would replace
  // the stored one, and BossIsDead would drop off it while its value stayed.
  GP_PlayerPrefs::Save();
  EXPECT_EQ(StoredList(GP_PlayerPrefs::kListOfKeyInt), Keys{"BossIsDead"});
}

TEST_F(GP_PlayerPrefsTest, delete_all_empties_lists_and_store_and_the_next_save_writes_three_empty_arrays) {
  GP_PlayerPrefs::SetInt("Gold", 1);
  GP_PlayerPrefs::Save();
  GP_PlayerPrefs::DeleteAll();
  EXPECT_TRUE(GP_PlayerPrefs::ListOfKeyInt().empty());
  EXPECT_TRUE(store.Values().empty());

  GP_PlayerPrefs::Save();
  for (const auto key :
       {GP_PlayerPrefs::kListOfKeyFloat, GP_PlayerPrefs::kListOfKeyInt, GP_PlayerPrefs::kListOfKeyString}) {
    EXPECT_EQ(StoredList(key), Keys{}) << key;
  }
  // A list is written even when it is empty, so the store holds the three list texts and no
  // values.
  EXPECT_EQ(store.Values().size(), 3u);
}

TEST(XMLHelperStringArrayTest, keeps_blanks_line_breaks_markup_and_empty_strings_exactly) {
  // The entries after Gold are ones XML handling can spoil: an empty element, outer and doubled
  // blanks, a carriage return that parsers turn into a plain line feed, markup characters and a
  // Cyrillic letter.
  const Keys keys{"Gold", "", " two  words ", "line\r\nbreak", "<&>\"'", "Сar"};
  const std::string text = XMLHelper::Serialize(keys);
  EXPECT_NE(text.find("<ArrayOfString"), std::string::npos);
  EXPECT_EQ(XMLHelper::Deserialize<Keys>(text), keys);
}

}  // namespace
