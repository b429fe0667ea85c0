/*
 * Tests the snapshot that packs the tracked preferences and the building file into one text and
 * puts them back. CreateCurrentState gathers the values, ToXml writes them as XML, and
 * SerializeToXML compresses that with zlib and encodes it as Base64. CreateFromXML goes the other
 * way and yields no record for damaged text; RewritePlayerPerfs then replaces the store and the
 * building file with what the record holds. Some tests compare values after a round trip, others
 * pin the exact bytes, so a change of number format, escaping or order shows up here.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "building/file/BuildingCollection.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/records/DataPlayerPerfs.h"
#include "support/PlatformTestServices.h"

namespace {

using SaveToCloud::DataPlayerPerfs;

class DataPlayerPerfsTest : public ::testing::Test {
 protected:
  // Stands in for the platform: the store, the files and the clock. Later tests pin timeOfSave to
  // 1709294400 for a fresh snapshot, which holds only while that clock stands still.
  platform::fakes::PlatformTestServices services;
};

TEST_F(DataPlayerPerfsTest, a_snapshot_restores_every_tracked_value_exactly_and_drops_what_it_does_not_hold) {
  // 0.1 has no exact binary form, so the XML needs enough digits to find the same float again. The
  // check below compares bits, not rounded values.
  GP_PlayerPrefs::SetFloat("Health", 0.1f);
  GP_PlayerPrefs::SetFloat("Odd", -0.0f);
  GP_PlayerPrefs::SetInt("Gold", -250);
  // Quotes, a CR LF pair, markup and a run of two blanks are what an XML reader may normalise or
  // collapse.
  GP_PlayerPrefs::SetString("LocationSaveLevel01", "{\"Items\":[]}\r\n<xml a=\"1\">  </xml>");
  GP_PlayerPrefs::SetString("Name", "Сергей");
  { std::ofstream(BuildingCollection::FilePath()) << "<BuildingCollection>\n  <x/>\n</BuildingCollection>"; }
  // The stream above closes at the end of its block, so the building text is on disk before the
  // snapshot reads it.
  std::string text = DataPlayerPerfs::CreateCurrentState().SerializeToXML();

  // Changed after the snapshot was taken: the restore has to remove the first key and overwrite
  // the second. A restore that merged would leave OnlyOnDevice behind.
  GP_PlayerPrefs::SetInt("OnlyOnDevice", 1);
  GP_PlayerPrefs::SetFloat("Health", 99);
  auto record = DataPlayerPerfs::CreateFromXML(text);
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->RewritePlayerPerfs());

  EXPECT_EQ(std::bit_cast<uint32_t>(GP_PlayerPrefs::GetFloat("Health")), std::bit_cast<uint32_t>(0.1f));
  // -0.0f equals 0.0f in a comparison, so the sign bit is tested instead.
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
  // The test writes no building file, yet one exists after the restore: empty text is written out
  // as well.
  EXPECT_TRUE(std::filesystem::exists(BuildingCollection::FilePath()));
}

TEST_F(DataPlayerPerfsTest, the_xml_lists_the_record_fields_in_order) {
  DataPlayerPerfs record;
  record.timeOfSave = 1766844000;
  // The spelling listSting is also the tag name in the XML. Changing the tag would make snapshots
  // that are already stored unreadable for this list.
  record.listSting = {{"k", "v"}};
  record.listFloat = {{"f", 1.5f}};
  record.listInt = {{"i", 7}};
  std::string xml = record.ToXml();
  size_t time = xml.find("<timeOfSave>1766844000</timeOfSave>");
  // The tag is left open in the search because an empty field is written as <buildingData/> and a
  // filled one as <buildingData>.
  size_t building = xml.find("<buildingData");
  size_t strings = xml.find("<listSting><Pair><Key>k</Key><Value>v</Value></Pair></listSting>");
  size_t floats = xml.find("<listFloat><Pair><Key>f</Key><Value>1.5</Value></Pair></listFloat>");
  size_t ints = xml.find("<listInt><Pair><Key>i</Key><Value>7</Value></Pair></listInt>");
  ASSERT_NE(time, std::string::npos) << xml;
  ASSERT_NE(strings, std::string::npos) << xml;
  ASSERT_NE(floats, std::string::npos) << xml;
  ASSERT_NE(ints, std::string::npos) << xml;
  EXPECT_LT(time, building);
  // building needs no check of its own for npos: npos is the largest size_t, so a missing tag
  // fails this comparison.
  EXPECT_LT(building, strings);
  EXPECT_LT(strings, floats);
  EXPECT_LT(floats, ints);
}

// The four texts get one layer further each time: nothing at all, characters outside Base64, sound
// Base64 that is not zlib data, and sound zlib data that is not XML.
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
  // Undoes the two outer layers of a real snapshot to get at its XML, which is then padded and
  // packed again.
  const auto compressed =
      platform::codec::Base64Decode(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
  ASSERT_TRUE(compressed);
  const auto xml = platform::codec::ZlibInflate(*compressed, 1 << 20);
  ASSERT_TRUE(xml.data) << xml.error;
  // A sound record followed by blanks the parser passes over, so only the size can be wrong.
  const auto padded = [&](std::size_t size) {
    std::string text = platform::ToText(*xml.data);
    // The subtraction is unsigned, so size must not be below the length of the XML, or it wraps to
    // a huge count. Both sizes used here, 1 MiB and 64 MiB plus one byte, are far above this small
    // record.
    text.append(size - text.size(), ' ');
    return platform::codec::Base64Encode(platform::codec::ZlibCompress(platform::ToBytes(text), 9));
  };
  // The control case: the same padding at 1 MiB is accepted, so the refusal below can come from
  // the size alone.
  EXPECT_TRUE(DataPlayerPerfs::CreateFromXML(padded(1u << 20))) << "blanks alone do not refuse a record";
  // 64 * 1024 * 1024 + 1 is 67108865 bytes, one more than the limit lets through.
  const std::string huge = padded(64u * 1024u * 1024u + 1u);
  // Deflate shrinks a long run of one character about a thousandfold, so the length of the
  // incoming text tells nothing about the inflated size. The limit has to act while inflating.
  ASSERT_LT(huge.size(), 1u << 20) << "a small text that inflates far";
  EXPECT_FALSE(DataPlayerPerfs::CreateFromXML(huge));
}

TEST_F(DataPlayerPerfsTest, a_key_on_two_lists_restores_the_value_of_the_type_it_holds) {
  GP_PlayerPrefs::SetInt("Counter", 5);
  // The value stays an int. Without a check of the type it holds, the snapshot could carry Counter
  // a second time as a float, and the restore could end with that one.
  GP_PlayerPrefs::GetFloat("Counter");  // read once as the other type: now on both lists
  // The mirror case, a float read as an int. With both directions tested, a restore that simply
  // lets the last list win cannot pass: whichever list came last, one of the two keys would lose
  // its value.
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
  // Reads the stored list straight from the store, past the lists GP_PlayerPrefs keeps in memory.
  // The test calls no Save after the restore, so the restore itself must have written it.
  EXPECT_NE(services.Store().GetString(GP_PlayerPrefs::kListOfKeyString).find("<string>Name</string>"),
            std::string::npos);
}

}  // namespace

namespace {

TEST_F(DataPlayerPerfsTest, odd_keys_and_values_survive_every_stage_byte_for_byte) {
  // Each pair sets a trap: separators inside a value, blanks at the ends of a key and a value of
  // blanks alone, mixed line ends, text that already contains &amp; and must not be unescaped
  // twice, and an empty value that must differ from a missing key.
  const std::vector<std::pair<std::string, std::string>> strings{
      {"Container_Box 7", "ID=3&index=0&amount=2&durability=0;"},
      {"  padded key  ", "   "},
      {"СarAccident", "line one\r\nline two\n"},
      {"LocationSaveLevel01", "{\"Items\":[{\"name\":\"<b>&amp;\"}]}"},
      {"Empty", ""}};
  for (const auto& [key, value] : strings) GP_PlayerPrefs::SetString(key, value);
  GP_PlayerPrefs::SetFloat("Inf", std::numeric_limits<float>::infinity());
  GP_PlayerPrefs::SetFloat("NegZero", -0.0f);
  // The smallest normal float; one digit too few in the text and it would read back as a
  // neighbour.
  GP_PlayerPrefs::SetFloat("Tiny", 1.17549435e-38f);

  const std::string text = DataPlayerPerfs::CreateCurrentState().SerializeToXML();
  auto compressed = platform::codec::Base64Decode(text);
  ASSERT_TRUE(compressed) << "the snapshot text is plain Base64";
  auto xml = platform::codec::ZlibInflate(*compressed, 1 << 20);
  ASSERT_TRUE(xml.data) << xml.error;

  auto record = DataPlayerPerfs::CreateFromXML(text);
  ASSERT_TRUE(record);
  // Encoding what was decoded must give the same XML, which also covers the order of the entries
  // and the time of saving.
  EXPECT_EQ(record->ToXml(), platform::ToText(*xml.data)) << "decoding and encoding again gives the same XML";
  ASSERT_TRUE(record->RewritePlayerPerfs());
  for (const auto& [key, value] : strings) EXPECT_EQ(GP_PlayerPrefs::GetString(key), value) << key;
  EXPECT_TRUE(std::isinf(GP_PlayerPrefs::GetFloat("Inf")));
  EXPECT_TRUE(std::signbit(GP_PlayerPrefs::GetFloat("NegZero")));
  EXPECT_EQ(GP_PlayerPrefs::GetFloat("Tiny"), 1.17549435e-38f);
}

// A store with values of every awkward kind, captured and encoded: the bytes of the snapshot
// text are pinned, so a faster writer cannot change what goes to the cloud.
class DataPlayerPerfsGoldenTest : public DataPlayerPerfsTest {
 protected:
  // The base fixture has set up the services before this body runs, so the store can be used here.
  // The order of the calls matters: the expected XML lists the keys of a type in the order they
  // are written, so adding, moving or removing a line changes both pinned texts.
  DataPlayerPerfsGoldenTest() {
    GP_PlayerPrefs::SetFloat("Health", 0.1f);
    GP_PlayerPrefs::SetFloat("NegZero", -0.0f);
    GP_PlayerPrefs::SetFloat("Max", std::numeric_limits<float>::max());
    GP_PlayerPrefs::SetFloat("Tiny", 1.17549435e-38f);
    // About 1.4E-45, yet written as 1E-45: one digit is enough, because no other float lies closer
    // to that text.
    GP_PlayerPrefs::SetFloat("Denormal", std::numeric_limits<float>::denorm_min());
    GP_PlayerPrefs::SetFloat("Inf", std::numeric_limits<float>::infinity());
    GP_PlayerPrefs::SetFloat("MinusInf", -std::numeric_limits<float>::infinity());
    GP_PlayerPrefs::SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    // Written as 0.33333334. Seven digits, 0.3333333, would read back as a different float.
    GP_PlayerPrefs::SetFloat("Third", 1.0f / 3.0f);
    GP_PlayerPrefs::SetFloat("Large", 1e15f);
    // Floats of this size lie 8388608 apart, so the nearest one, 123456788103168, is stored and
    // written out in full. Large, at 1E+15, already takes the exponent form.
    GP_PlayerPrefs::SetFloat("Fourteen", 123456789012345.0f);
    GP_PlayerPrefs::SetFloat("Small", 0.0001f);
    // The switch at the small end: 0.0001 is written plainly, a tenth of it as 1E-05.
    GP_PlayerPrefs::SetFloat("Smaller", 0.00001f);
    GP_PlayerPrefs::SetFloat("Whole", -42.0f);
    GP_PlayerPrefs::SetInt("Gold", -250);
    GP_PlayerPrefs::SetInt("Min", std::numeric_limits<int32_t>::min());
    GP_PlayerPrefs::SetInt("Max", std::numeric_limits<int32_t>::max());
    GP_PlayerPrefs::SetInt("Zero", 0);
    GP_PlayerPrefs::SetString("Container_Box 7", "ID=3&index=0&amount=2&durability=0;");
    GP_PlayerPrefs::SetString("LocationSaveLevel01", "{\"Items\":[{\"name\":\"<b>&amp;\"}]}\r\n<x a='1'/>");
    GP_PlayerPrefs::SetString("Name", "Сергей");
    GP_PlayerPrefs::SetString("Key <&> \"quoted\" 'single'", "]]> and > alone");
    GP_PlayerPrefs::SetString("Blank", "   ");
    GP_PlayerPrefs::SetString("Empty", "");
    // An octal escape ends after three digits, so the text "del" stays whole. A hex escape in
    // place of \033 would swallow the d and the e. In the XML, bell, vt and esc become character
    // references, while tab and byte 177 stay raw.
    GP_PlayerPrefs::SetString("Control", std::string("bell\atab\tvt\vesc\033del\177"));
    // The count of 12 is 6 + 1 + 5 and carries the string past the NUL; without it the constructor
    // would stop there. The XML still ends the value at "before".
    GP_PlayerPrefs::SetString("Nul", std::string("before\0after", 12));
    GP_PlayerPrefs::SetString("", "the empty key");
    // These bytes are not valid UTF-8 and have to pass through unchanged, neither replaced nor
    // refused.
    GP_PlayerPrefs::SetString("Bytes\xff\xfe", "not \xc3( UTF-8");
    // Binary mode keeps \r\n and \n as they are on platforms where text mode translates line ends.
    std::ofstream(BuildingCollection::FilePath(), std::ios::binary)
        << "<BuildingCollection>\r\n  <item name=\"Wall & Door\"/>\n\t</BuildingCollection>\n";
  }
};

// Written by the first implementation; the float key "Max" is left out because an int replaced it.
const std::string kGoldenXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><DataPlayerPerfs><timeOfSave>1709294400</timeOfSave>"
    "<buildingData>&lt;BuildingCollection&gt;\r\n  &lt;item name=\"Wall &amp; "
    "Door\"/&gt;\n\t&lt;/BuildingCollection&gt;\n</buildingData>"
    "<listSting><Pair><Key>Container_Box "
    "7</Key><Value>ID=3&amp;index=0&amp;amount=2&amp;durability=0;</Value>"
    "</Pair><Pair><Key>LocationSaveLevel01</"
    "Key><Value>{\"Items\":[{\"name\":\"&lt;b&gt;&amp;amp;\"}]}\r\n&lt;x a='1'/&gt;</Value>"
    "</Pair><Pair><Key>Name</Key><Value>Сергей</Value>"
    "</Pair><Pair><Key>Key &lt;&amp;&gt; \"quoted\" 'single'</Key><Value>]]&gt; and &gt; alone</Value>"
    "</Pair><Pair><Key>Blank</Key><Value>   </Value></Pair><Pair><Key>Empty</Key><Value>"
    "</Value></Pair><Pair><Key>Control</Key><Value>bell&#07;tab\tvt&#11;esc&#27;del\177</Value>"
    "</Pair><Pair><Key>Nul</Key><Value>before</Value></Pair><Pair><Key></Key><Value>the empty key</Value>"
    "</Pair><Pair><Key>Bytes\xff\xfe</Key><Value>not \xc3( UTF-8</Value>"
    "</Pair></listSting><listFloat><Pair><Key>Health</Key><Value>0.1</Value></Pair><Pair>"
    "<Key>NegZero</Key><Value>-0</Value></Pair><Pair><Key>Tiny</Key><Value>1.1754944E-38</Value>"
    "</Pair><Pair><Key>Denormal</Key><Value>1E-45</Value></Pair><Pair><Key>Inf</Key><Value>"
    "INF</Value></Pair><Pair><Key>MinusInf</Key><Value>-INF</Value></Pair><Pair><Key>NaN</Key>"
    "<Value>NaN</Value></Pair><Pair><Key>Third</Key><Value>0.33333334</Value></Pair><Pair>"
    "<Key>Large</Key><Value>1E+15</Value></Pair><Pair><Key>Fourteen</Key><Value>123456788103168</Value>"
    "</Pair><Pair><Key>Small</Key><Value>0.0001</Value></Pair><Pair><Key>Smaller</Key>"
    "<Value>1E-05</Value></Pair><Pair><Key>Whole</Key><Value>-42</Value></Pair></listFloat>"
    "<listInt><Pair><Key>Gold</Key><Value>-250</Value></Pair><Pair><Key>Min</Key><Value>"
    "-2147483648</Value></Pair><Pair><Key>Max</Key><Value>2147483647</Value></Pair><Pair>"
    "<Key>Zero</Key><Value>0</Value></Pair></listInt></DataPlayerPerfs>";
// The XML above after compression and Base64. It depends on the compression level and the zlib
// implementation as well, so a change in either can alter this text while the XML stays the same.
const std::string kGoldenText =
    "eNqFVd1q2zAYvW6g7yBcSAbDtZw4dVr/FNo0W1ibFdqtsFGGknxJTGUpk+WQUMr2KnuG0Ytd7wWyF9pmOWWrvNoLBCTl/Ogc"
    "ScQ/XMYULUAkEWeBYe9iAwEb8XHEpoGRyonZMQ5Dv0skOadkBeIcxCQJfRnF8HpyQRYQ2i7eb+47Dsa+9WjZH6YRVTKKG9ap"
    "9I4eFo45pTCSmWF9Kr3tGkLq10hCjBiJITCuCKWoTuK5h7qcC8NSuNqWQllPi9R8S7PzaZTIC5lNQ/+cRCL0X8EqPOZMkoiB"
    "+HDEl8j1LbXovyU0hbDfDVq5ZcTGsAxwPiYxT5kMmvlknAoyjGgkVwH2fGtD862N/F+TUz4ialuqhFNYAMW2ZnRr9LOkiXHw"
    "/tZQcY0DQwUbqhgPpnPPuLu+266p9SUiQcNu5BWUmw4yIc1l/WV9/+Pz+uv6fv2tnJZ98+5zX+WAjI8plzA2UCPJyqPQ0FSv"
    "r3MQYWO0GVDOoFz+iBJ2owkghMrhJ/FcrjR4OVYdpeBUQw+B0voOdj1JhlsLWd+xbQ+SUX2n6XpjoJ8q6kuLShMuKoJpYDkD"
    "BGrr6AZWFWWsJCS/fmpUxiX6/gy9ueyZnSLTenSF1bBHOZGPBV8CoXKm6eFduyIkTN+B4BrBxOX4y4jpp2Hv2m7byV76idnq"
    "lPO6wLiIid6ofWI67XJOn0301zjolYPPIpYmRYZZSRmQgYbO56XBZ5EYF3ptbT5OxbsnYgqFzM/tisw9ngoJwHROs+W099xO"
    "x8Yte6+i5YusYVrYJMbY/g8DRPFYcMUWr2ac6plMp/nkRX24nWrYZ9o1fcGpXqbZbOPKwy2gbcd1Oq09p6KMM7LUSH84bjnn"
    "n7eAnwyWp7GK/3+/AewZZOs=";

TEST_F(DataPlayerPerfsGoldenTest, the_snapshot_of_a_fixed_store_keeps_its_exact_bytes) {
  const std::string text = DataPlayerPerfs::CreateCurrentState().SerializeToXML();
  auto compressed = platform::codec::Base64Decode(text);
  ASSERT_TRUE(compressed);
  auto xml = platform::codec::ZlibInflate(*compressed, 1 << 20);
  ASSERT_TRUE(xml.data) << xml.error;
  // The XML is compared before the packed text, so a failure shows which half moved: both checks
  // fail when the writer changed, only the second when the compression did.
  EXPECT_EQ(platform::ToText(*xml.data), kGoldenXml);
  EXPECT_EQ(text, kGoldenText);
}

TEST_F(DataPlayerPerfsTest, empty_parts_and_texts_cut_at_a_nul_keep_their_exact_xml) {
  EXPECT_EQ(DataPlayerPerfs::CreateCurrentState().ToXml(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><DataPlayerPerfs><timeOfSave>1709294400</timeOfSave>"
            "<buildingData/><listSting/><listFloat/><listInt/></DataPlayerPerfs>");
  DataPlayerPerfs record;
  record.timeOfSave = -1;
  // The count of 7 keeps the leading NUL and the six letters, so the field is not empty but its
  // text ends at once. It is therefore written as an open and a close tag, where a truly empty
  // field gives <buildingData/>.
  record.buildingData = std::string("\0hidden", 7);
  // A key that is one NUL byte comes out as <Key></Key>, just like an empty key.
  record.listInt = {{std::string("\0", 1), 1}};
  EXPECT_EQ(record.ToXml(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><DataPlayerPerfs><timeOfSave>-1</timeOfSave>"
            "<buildingData></buildingData><listSting/><listFloat/><listInt><Pair><Key></Key><Value>1</Value>"
            "</Pair></listInt></DataPlayerPerfs>");
}

}  // namespace
