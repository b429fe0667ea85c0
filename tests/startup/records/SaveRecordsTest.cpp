/*
 * Pins the text forms of saved data: JSON for scene objects, items and parameter lists, XML for
 * string arrays and the snapshot record. SaveObject and SaveItem turn themselves into JSON values
 * and back, JsonHelper wraps arrays of them in an object with an Items member, and XMLHelper
 * chooses the form by the type it is given. Writing is compared to exact strings, since member
 * order is part of the format. Reading is lenient inside a record, where an unfit member keeps its
 * default, but a wrapper or root element that does not fit gives no value. The last test runs a
 * saver component in an engine.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "startup/prefs/XMLHelper.h"
#include "startup/records/DataPlayerPerfs.h"
#include "startup/records/JsonHelper.h"
#include "startup/records/SaveItem.h"
#include "startup/records/SaveObject.h"
#include "startup/records/SaverLoaderHospitalRoof.h"
#include "startup/records/SaverLoaderObjectBase.h"
#include "support/EngineFixture.h"

namespace {

TEST(SaveRecordsTest, a_saved_object_has_every_member_in_declaration_order) {
  // glm::quat takes w first, so (1, 0, 0, 0) is no rotation; the JSON puts w last.
  SaveObject o("Box_01", "Chest", {1.5f, 0, -2}, glm::quat(1, 0, 0, 0), {1, 1, 1}, TypeObject::Chest);
  o.uniqueName = "box 7";
  // The items travel as text inside the object, not as a nested array, which is why their quotes
  // appear escaped in the expected output.
  o.itemsJson = JsonHelper::ToJson(std::vector<SaveItem>{{12, 3, 4, 0}});
  EXPECT_EQ(o.ToJsonValue().dump(),
            R"({"name":"Box_01","tag":"Chest","position":{"x":1.5,"y":0.0,"z":-2.0},)"
            R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0},)"
            R"("typeObject":2,"uniqueName":"box 7","isGenDynamic":false,)"
            R"("itemsJson":"{\"Items\":[{\"id\":12,\"amount\":3,\"durability\":4,\"index\":0}]}",)"
            R"("paramsJson":"","isOpen":false,"isBroken":false,"FirstCheck":true})");
}

TEST(SaveRecordsTest, reading_back_keeps_defaults_for_missing_or_damaged_members) {
  // position lacks y and z, 99 matches no TypeObject and isOpen is text instead of a boolean. Each
  // costs just its own member: name, x and FirstCheck are still taken over.
  auto read = SaveObject::FromJsonValue(nlohmann::ordered_json::parse(
      R"({"name":"Door","position":{"x":2},"typeObject":99,"isOpen":"yes","FirstCheck":false})"));
  EXPECT_EQ(read.name, "Door");
  EXPECT_EQ(read.tag, "");
  EXPECT_FLOAT_EQ(read.position.x, 2);
  EXPECT_FLOAT_EQ(read.position.y, 0);
  EXPECT_EQ(read.typeObject, TypeObject::None) << "an unknown kind is not cast blindly";
  EXPECT_FALSE(read.isOpen);
  EXPECT_FALSE(read.FirstCheck);

  auto item = SaveItem::FromJsonValue(nlohmann::ordered_json::parse(R"({"id":-5,"amount":2.5,"index":3})"));
  EXPECT_EQ(item.id, 0u) << "a negative id does not wrap into a huge one";
  // 2.5 is not a whole number and gives the default 0; it is not cut down to 2.
  EXPECT_EQ(item.amount, 0u);
  EXPECT_EQ(item.index, 3);
}

TEST(SaveRecordsTest, a_position_beyond_the_float_range_keeps_its_default_and_saves_again_as_read) {
  // A float ends near 3.4028e38, so 1e300 and -1e39 would become infinities. 3.4e38 still fits the
  // type and is turned down by the world's bound instead.
  auto read = SaveObject::FromJsonValue(nlohmann::ordered_json::parse(
      R"({"position":{"x":1e300,"y":-1e39,"z":3.4e38},"rotation":{"x":1e39,"w":0.5}})"));
  EXPECT_FLOAT_EQ(read.position.x, 0);
  EXPECT_FLOAT_EQ(read.position.y, 0);
  EXPECT_FLOAT_EQ(read.position.z, 0) << "a float, but far outside the world";
  // The bound is 1e6 either way and includes the edge: x and y stay, while z at 1000001 falls back
  // to 0.
  auto edge = SaveObject::FromJsonValue(
      nlohmann::ordered_json::parse(R"({"position":{"x":1e6,"y":-1e6,"z":1000001}})"));
  EXPECT_EQ(edge.position, glm::vec3(1e6f, -1e6f, 0)) << "the world's edge is still inside it";
  EXPECT_FLOAT_EQ(read.rotation.x, 0);
  // Components are judged one by one: x was dropped, w of the same rotation is kept.
  EXPECT_FLOAT_EQ(read.rotation.w, 0.5f);
  // An infinity would have been written as null and come back as something else.
  auto again = SaveObject::FromJsonValue(read.ToJsonValue());
  EXPECT_EQ(again.ToJsonValue(), read.ToJsonValue());
}

TEST(SaveRecordsTest, the_array_wrapper_round_trips_and_answers_nothing_without_items) {
  std::vector<SaveObject> objects{
      SaveObject("A", "Enemy", {}, glm::quat(1, 0, 0, 0), {1, 1, 1}, TypeObject::Enemy),
      SaveObject("B", "Loot", {}, glm::quat(1, 0, 0, 0), {2, 2, 2}, TypeObject::Loot)};
  auto back = JsonHelper::FromJson<SaveObject>(JsonHelper::ToJson(objects, true));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[1].name, "B");
  EXPECT_EQ((*back)[1].typeObject, TypeObject::Loot);
  EXPECT_EQ(JsonHelper::ToJson(std::vector<SaveItem>{}), R"({"Items":[]})");
  // The member name is case-sensitive. Without Items there is no value at all, which callers can
  // tell from an empty array.
  EXPECT_FALSE(JsonHelper::FromJson<SaveItem>(R"({"items":[]})"));
  EXPECT_FALSE(JsonHelper::FromJson<SaveItem>("not json"));
}

TEST(SaveRecordsTest, the_parameter_list_keeps_insertion_order_and_string_values) {
  // Unlike the wrapper above, this list uses a lower-case items member. It is an array of pairs
  // instead of a JSON object, and numbers and booleans are held as text.
  SaverLoaderObjectBase::Dictionary d{{"HP", "40"}, {"StartPosstion_x", "1.5"}, {"A", "True"}};
  std::string json = SaverLoaderObjectBase::ToJson(d);
  EXPECT_EQ(json, R"({"items":[{"key":"HP","value":"40"},{"key":"StartPosstion_x","value":"1.5"},)"
                  R"({"key":"A","value":"True"}]})");
  EXPECT_EQ(SaverLoaderObjectBase::FromJson(json), d);
  EXPECT_EQ(SaverLoaderObjectBase::ToJson({}), R"({"items":[]})");
  EXPECT_TRUE(SaverLoaderObjectBase::FromJson("{").empty());
  // Neither entry has a text under key, so nothing comes back from either.
  EXPECT_TRUE(SaverLoaderObjectBase::FromJson(R"({"items":[{"key":1},{"nokey":"x"}]})").empty());
}

TEST(SaveRecordsTest, a_string_array_is_an_ArrayOfString_and_keeps_blanks_and_cyrillic) {
  // The first letter of СarAccident is Cyrillic; retyped with a Latin C it would be another key.
  std::vector<std::string> keys{"Gold", "", "  padded  ", "СarAccident", "a<b&c"};
  std::string xml = XMLHelper::Serialize(keys);
  EXPECT_NE(xml.find("<ArrayOfString"), std::string::npos);
  EXPECT_NE(xml.find("<string>Gold</string>"), std::string::npos);
  auto back = XMLHelper::Deserialize<std::vector<std::string>>(xml);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, keys);
  EXPECT_FALSE(XMLHelper::Deserialize<std::vector<std::string>>("<DataPlayerPerfs/>"))
      << "another record type is refused";
  EXPECT_FALSE(XMLHelper::Deserialize<std::vector<std::string>>("<ArrayOfString>"));
}

TEST(SaveRecordsTest, the_snapshot_record_goes_through_the_same_serialiser_and_refuses_a_key_list) {
  SaveToCloud::DataPlayerPerfs record;
  record.timeOfSave = 1700000000;
  record.listSting = {{"NameNextScene", "TentTown"}};
  record.listFloat = {{"LocalTime", 0.41f}};
  record.listInt = {{"Points", 4}};
  std::string xml = XMLHelper::Serialize(record);
  // Both ways of writing the record must agree, so a text from one can be read through the other.
  EXPECT_EQ(xml, record.ToXml());
  auto back = XMLHelper::Deserialize<SaveToCloud::DataPlayerPerfs>(xml);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->timeOfSave, 1700000000);
  EXPECT_EQ(back->listSting, record.listSting);
  EXPECT_EQ(back->listFloat, record.listFloat);
  EXPECT_EQ(back->listInt, record.listInt);
  // The mirror of the test above: the root element tells the two types apart, so a key list is not
  // read as an empty record.
  EXPECT_FALSE(XMLHelper::Deserialize<SaveToCloud::DataPlayerPerfs>(
      XMLHelper::Serialize(std::vector<std::string>{"a"})));
}

TEST(SaveRecordsTest, a_saved_item_reads_back_with_missing_members_at_their_defaults) {
  const SaveItem item(301, 12, 7, 4);
  EXPECT_EQ(item.ToJsonValue().dump(), R"({"id":301,"amount":12,"durability":7,"index":4})");
  // The second entry carries an index alone; its other members must come from the defaults, not
  // from the entry before it.
  auto back = JsonHelper::FromJson<SaveItem>(
      R"({"Items":[{"id":301,"amount":12,"durability":7,"index":4},{"index":2}]})");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].id, 301u);
  EXPECT_EQ((*back)[0].durability, 7);
  EXPECT_EQ((*back)[1].id, 0u);
  EXPECT_EQ((*back)[1].amount, 0u);
  EXPECT_EQ((*back)[1].index, 2);
}

// Adds nothing to the fixture; it supplies the engine the component needs.
class SaverLoaderHospitalRoofTest : public vorlane::testing::EngineFixture {};

TEST_F(SaverLoaderHospitalRoofTest, a_roof_saved_inactive_is_restored_inactive) {
  auto* house = engine.CreateObject("House");
  auto* roof = engine.CreateObject("Roof", house);
  auto* saver = roof->AddComponent<SaverLoaderHospitalRoof>();
  roof->SetActive(false);
  std::string saved = saver->SavedDataJson();
  // The raw string needs the delimiter x because the text contains a closing bracket followed by a
  // quote, which would end a plain one.
  EXPECT_EQ(saved, R"x({"items":[{"key":"HospitaleRoofActive","value":"False"},)x"
                   R"x({"key":"HospitalRoofParent","value":"House (Transform)"}]})x");
  // Switched on first, so that the load has something to change.
  roof->SetActive(true);
  saver->LoadData(saved);
  EXPECT_FALSE(roof->ActiveSelf());
  saver->LoadData("{}");
  // TRUE is accepted although saving writes False with one capital, so case does not matter. The
  // parent entry can be left out.
  saver->LoadData(R"({"items":[{"key":"HospitaleRoofActive","value":"TRUE"}]})");
  EXPECT_TRUE(roof->ActiveSelf());
}

}  // namespace
