// Records that list their members, in arrays on a described field: read from a scene document
// member by member with defaults for what is missing, refused when a member does not read, and
// carried through a copy (references included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RecordCodec.h"
#include "engine/SceneManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// The initial values are what a member keeps when the document does not mention it: reading
// {"wear": 0.25} leaves chance at 50 and item empty.
struct Candidate {
  std::string item;
  int32_t chance = 50;
  float wear = 0.5f;
  engine::Ref<engine::GameObject> mount;
  // Pairs the document key of a member with its pointer. The tuple's order is also the order of
  // the keys when a record is written, so moving an entry here changes the output.
  static constexpr auto Members() {
    return std::tuple{engine::Member("item", &Candidate::item), engine::Member("chance", &Candidate::chance),
                      engine::Member("wear", &Candidate::wear), engine::Member("mount", &Candidate::mount)};
  }
};

class Rack : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t) {
    t.Field("candidates", &Rack::candidates);
    t.Field("spare", &Rack::spare);
  }
  std::vector<Candidate> candidates;
  Candidate spare;
};

ENGINE_REGISTER_AS(Rack, "TestRack");

class RecordCodecTest : public EngineFixture {
 protected:
  // Splices the given text in as the value of "fields", so it must be a complete JSON object. The
  // rack gets a child with the id "hook", which lets the records refer to an object of the same
  // scene. Returns null when the scene does not load or the rack is not found, so callers assert
  // on the result first.
  Rack* Load(const std::string& fields) {
    engine.Scenes().RegisterDocument(
        "Scene", engine::Json::parse(R"({"objects": [{"id": "rack", "name": "Rack", "components": [
                 {"type": "TestRack", "fields": )" +
                                     fields + R"(}], "children": [{"id": "hook", "name": "Hook"}]}]})"));
    if (!engine.Scenes().LoadScene("Scene")) return nullptr;
    engine::GameObject* rack = engine::GameObject::Find("Rack");
    return rack ? rack->GetComponent<Rack>() : nullptr;
  }
};

TEST_F(RecordCodecTest, an_array_of_records_reads_member_by_member_and_keeps_defaults_for_the_rest) {
  Rack* rack = Load(R"({"candidates": [{"item": "Helmet", "chance": 10, "mount": {"ref": "hook"}},
                                       {"wear": 0.25}, {}],
                        "spare": {"item": "Boots"}})");
  ASSERT_NE(rack, nullptr);
  ASSERT_EQ(rack->candidates.size(), 3u);
  EXPECT_EQ(rack->candidates[0].item, "Helmet");
  EXPECT_EQ(rack->candidates[0].chance, 10);
  EXPECT_FLOAT_EQ(rack->candidates[0].wear, 0.5f);
  // The document names the id "hook"; after loading, the reference yields the child object itself.
  EXPECT_EQ(rack->candidates[0].mount.Get(), rack->gameObject().FindChild("Hook"));
  EXPECT_EQ(rack->candidates[1].item, "");
  EXPECT_EQ(rack->candidates[1].chance, 50);
  EXPECT_FLOAT_EQ(rack->candidates[1].wear, 0.25f);
  // The third record is an empty object, which is valid and leaves its reference unset.
  EXPECT_FALSE(rack->candidates[2].mount);
  EXPECT_EQ(rack->spare.item, "Boots");
}

TEST_F(RecordCodecTest, a_copy_carries_the_records_and_points_their_references_into_itself) {
  Rack* rack =
      Load(R"({"candidates": [{"item": "Knife", "chance": 70, "wear": 0.1, "mount": {"ref": "hook"}}]})");
  ASSERT_NE(rack, nullptr);
  engine::GameObject* copy = engine.Instantiate(&rack->gameObject());
  ASSERT_NE(copy, nullptr);
  const Rack* copied = copy->GetComponent<Rack>();
  ASSERT_EQ(copied->candidates.size(), 1u);
  EXPECT_EQ(copied->candidates[0].item, "Knife");
  EXPECT_EQ(copied->candidates[0].chance, 70);
  EXPECT_FLOAT_EQ(copied->candidates[0].wear, 0.1f);
  // The original pointed at its own Hook. The copied reference must lead to the Hook below the
  // copy, or changing the copy would reach into the original.
  EXPECT_EQ(copied->candidates[0].mount.Get(), copy->FindChild("Hook"));
}

TEST_F(RecordCodecTest, a_record_writes_every_member_in_its_listed_order) {
  engine::NoReferences none;
  Candidate c;
  c.item = "Vest";
  const engine::Json written = engine::FieldCodec<Candidate>::Write(c, none);
  ASSERT_TRUE(written.is_object());
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"item", "chance", "wear", "mount"}));
  EXPECT_EQ(written["item"], "Vest");
  EXPECT_EQ(written["chance"], 50);
  // An unset reference is written as null and not left out, which is why all four keys appear
  // above.
  EXPECT_TRUE(written["mount"].is_null());
}

struct RefusedCase {
  const char* name;
  const char* json;
};

class RecordCodecRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Both targets start with values that differ from the defaults, so a reader that fills in members
// before it fails, or resets the target first, is caught here.
TEST_P(RecordCodecRefusedTest, a_member_that_does_not_read_refuses_the_whole_record_and_keeps_the_old) {
  engine::NoReferences none;
  std::vector<Candidate> list(1);
  list[0].item = "kept";
  EXPECT_FALSE(
      engine::FieldCodec<std::vector<Candidate>>::Read(engine::Json::parse(GetParam().json), list, none));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].item, "kept");
  Candidate one;
  // 5 is neither the default of 50 nor a value from the documents, so finding it afterwards proves
  // the record was left alone.
  one.chance = 5;
  const engine::Json parsed = engine::Json::parse(GetParam().json);
  // The same document is tried again on a single record. The case whose top level is an object has
  // no first element and is covered by the list check alone.
  if (parsed.is_array() && !parsed.empty()) {
    EXPECT_FALSE(engine::FieldCodec<Candidate>::Read(parsed[0], one, none));
    EXPECT_EQ(one.chance, 5);
  }
}

// Each entry breaks one rule: a wrong type in either direction, a number too large (1e12 does not
// fit in int32_t, which ends at 2147483647), an element that is no object, and a top level that is
// no array.
INSTANTIATE_TEST_SUITE_P(Members, RecordCodecRefusedTest,
                         ::testing::ValuesIn(std::vector<RefusedCase>{
                             {"text_for_a_number", R"([{"chance": "many"}])"},
                             {"number_for_a_text", R"([{"item": 3}])"},
                             {"number_past_the_field", R"([{"chance": 1e12}])"},
                             {"not_an_object", R"([5])"},
                             {"not_an_array", R"({"item": "Vest"})"},
                         }),
                         CaseNames([](const RefusedCase& c) { return c.name; }));

}  // namespace
}  // namespace vorlane::testing
