#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "building/BuildingCollection.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/records/DataPlayerPerfs.h"
#include "support/PlatformTestServices.h"

namespace {

using SaveToCloud::DataPlayerPerfs;

class DataPlayerPerfsTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_F(DataPlayerPerfsTest, a_snapshot_restores_every_tracked_value_exactly_and_drops_what_it_does_not_hold) {
  GP_PlayerPrefs::SetFloat("Health", 0.1f);
  GP_PlayerPrefs::SetFloat("Odd", -0.0f);
  GP_PlayerPrefs::SetInt("Gold", -250);
  GP_PlayerPrefs::SetString("LocationSaveLevel01", "{\"Items\":[]}\r\n<xml a=\"1\">  </xml>");
  GP_PlayerPrefs::SetString("Name", "Сергей");
  { std::ofstream(BuildingCollection::FilePath()) << "<BuildingCollection>\n  <x/>\n</BuildingCollection>"; }
  std::string text = DataPlayerPerfs::CreateCurrentState().SerializeToXML();

  GP_PlayerPrefs::SetInt("OnlyOnDevice", 1);
  GP_PlayerPrefs::SetFloat("Health", 99);
  auto record = DataPlayerPerfs::CreateFromXML(text);
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->RewritePlayerPerfs());

  EXPECT_EQ(std::bit_cast<uint32_t>(GP_PlayerPrefs::GetFloat("Health")), std::bit_cast<uint32_t>(0.1f));
  EXPECT_TRUE(std::signbit(GP_PlayerPrefs::GetFloat("Odd")));
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Gold"), -250);
  EXPECT_EQ(GP_PlayerPrefs::GetString("LocationSaveLevel01"), "{\"Items\":[]}\r\n<xml a=\"1\">  </xml>");
  EXPECT_EQ(GP_PlayerPrefs::GetString("Name"), "Сергей");
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("OnlyOnDevice"));
  std::ifstream in(BuildingCollection::FilePath());
  std::string building((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(building, "<BuildingCollection>\n  <x/>\n</BuildingCollection>");
}

TEST_F(DataPlayerPerfsTest, an_empty_store_gives_empty_lists_and_restores_an_empty_building_file) {
  auto record = DataPlayerPerfs::CreateFromXML(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->listFloat.empty());
  EXPECT_TRUE(record->listSting.empty());
  EXPECT_TRUE(record->listInt.empty());
  EXPECT_EQ(record->buildingData, "");
  EXPECT_TRUE(record->RewritePlayerPerfs());
  EXPECT_TRUE(std::filesystem::exists(BuildingCollection::FilePath()));
}

TEST_F(DataPlayerPerfsTest, the_xml_lists_the_record_fields_in_order) {
  DataPlayerPerfs record;
  record.timeOfSave = 1766844000;
  record.listSting = {{"k", "v"}};
  record.listFloat = {{"f", 1.5f}};
  record.listInt = {{"i", 7}};
  std::string xml = record.ToXml();
  size_t time = xml.find("<timeOfSave>1766844000</timeOfSave>");
  size_t building = xml.find("<buildingData");
  size_t strings = xml.find("<listSting><Pair><Key>k</Key><Value>v</Value></Pair></listSting>");
  size_t floats = xml.find("<listFloat><Pair><Key>f</Key><Value>1.5</Value></Pair></listFloat>");
  size_t ints = xml.find("<listInt><Pair><Key>i</Key><Value>7</Value></Pair></listInt>");
  ASSERT_NE(time, std::string::npos) << xml;
  ASSERT_NE(strings, std::string::npos) << xml;
  ASSERT_NE(floats, std::string::npos) << xml;
  ASSERT_NE(ints, std::string::npos) << xml;
  EXPECT_LT(time, building);
  EXPECT_LT(building, strings);
  EXPECT_LT(strings, floats);
  EXPECT_LT(floats, ints);
}

TEST_F(DataPlayerPerfsTest, damaged_texts_yield_no_record) {
  std::string not_zlib = platform::codec::Base64Encode(std::string_view("plain text"));
  std::string not_xml =
      platform::codec::Base64Encode(platform::codec::ZlibCompress(platform::ToBytes("<<<"), 9));
  for (const std::string& text : {std::string(), std::string("@@not base64@@"), not_zlib, not_xml}) {
    EXPECT_FALSE(DataPlayerPerfs::CreateFromXML(text)) << "text: " << text;
  }
}

}  // namespace

namespace {

TEST_F(DataPlayerPerfsTest, a_snapshot_that_inflates_past_64_mib_is_refused) {
  GP_PlayerPrefs::SetString("Name", "Ada");
  const auto compressed =
      platform::codec::Base64Decode(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
  ASSERT_TRUE(compressed);
  const auto xml = platform::codec::ZlibInflate(*compressed, 1 << 20);
  ASSERT_TRUE(xml.data) << xml.error;
  // A sound record followed by blanks the parser passes over, so only the size can be wrong.
  const auto padded = [&](std::size_t size) {
    std::string text = platform::ToText(*xml.data);
    text.append(size - text.size(), ' ');
    return platform::codec::Base64Encode(platform::codec::ZlibCompress(platform::ToBytes(text), 9));
  };
  EXPECT_TRUE(DataPlayerPerfs::CreateFromXML(padded(1u << 20))) << "blanks alone do not refuse a record";
  const std::string huge = padded(64u * 1024u * 1024u + 1u);
  ASSERT_LT(huge.size(), 1u << 20) << "a small text that inflates far";
  EXPECT_FALSE(DataPlayerPerfs::CreateFromXML(huge));
}

TEST_F(DataPlayerPerfsTest, a_key_on_two_lists_restores_the_value_of_the_type_it_holds) {
  GP_PlayerPrefs::SetInt("Counter", 5);
  GP_PlayerPrefs::GetFloat("Counter");  // read once as the other type: now on both lists
  GP_PlayerPrefs::SetFloat("Ratio", 2.5f);
  GP_PlayerPrefs::GetInt("Ratio");
  auto record = DataPlayerPerfs::CreateFromXML(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->RewritePlayerPerfs());
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Counter"), 5);
  EXPECT_FLOAT_EQ(GP_PlayerPrefs::GetFloat("Ratio"), 2.5f);
}

TEST_F(DataPlayerPerfsTest, a_restore_saves_its_key_lists_with_the_values) {
  GP_PlayerPrefs::SetString("Name", "Ada");
  auto record = DataPlayerPerfs::CreateFromXML(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->RewritePlayerPerfs());
  EXPECT_NE(services.Store().GetString(GP_PlayerPrefs::kListOfKeyString).find("<string>Name</string>"),
            std::string::npos);
}

}  // namespace

namespace {

TEST_F(DataPlayerPerfsTest, odd_keys_and_values_survive_every_stage_byte_for_byte) {
  const std::vector<std::pair<std::string, std::string>> strings{
      {"Container_Box 7", "ID=3&index=0&amount=2&durability=0;"},
      {"  padded key  ", "   "},
      {"СarAccident", "line one\r\nline two\n"},
      {"LocationSaveLevel01", "{\"Items\":[{\"name\":\"<b>&amp;\"}]}"},
      {"Empty", ""}};
  for (const auto& [key, value] : strings) GP_PlayerPrefs::SetString(key, value);
  GP_PlayerPrefs::SetFloat("Inf", std::numeric_limits<float>::infinity());
  GP_PlayerPrefs::SetFloat("NegZero", -0.0f);
  GP_PlayerPrefs::SetFloat("Tiny", 1.17549435e-38f);

  const std::string text = DataPlayerPerfs::CreateCurrentState().SerializeToXML();
  auto compressed = platform::codec::Base64Decode(text);
  ASSERT_TRUE(compressed) << "the snapshot text is plain Base64";
  auto xml = platform::codec::ZlibInflate(*compressed, 1 << 20);
  ASSERT_TRUE(xml.data) << xml.error;

  auto record = DataPlayerPerfs::CreateFromXML(text);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ToXml(), platform::ToText(*xml.data)) << "decoding and encoding again gives the same XML";
  ASSERT_TRUE(record->RewritePlayerPerfs());
  for (const auto& [key, value] : strings) EXPECT_EQ(GP_PlayerPrefs::GetString(key), value) << key;
  EXPECT_TRUE(std::isinf(GP_PlayerPrefs::GetFloat("Inf")));
  EXPECT_TRUE(std::signbit(GP_PlayerPrefs::GetFloat("NegZero")));
  EXPECT_EQ(GP_PlayerPrefs::GetFloat("Tiny"), 1.17549435e-38f);
}

}  // namespace
