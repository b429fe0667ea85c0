// Every text a player can be shown is a term of each shipped language table: the terms the code
// names, the terms of every scene and template, and the terms made from the item database and
// from content fields (item names and descriptions, stat and category names, enemy names).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;
using engine::Json;

const fs::path kSource(VORLANE_SOURCE_DIR);

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "Section/Term": one slash, a section of letters and underscores, a term of no blanks. A term
// that ends in "_" is the first part of terms made at run time ("Items_Name/Item_" + id).
bool TermShaped(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == 0 || slash == std::string_view::npos || slash + 1 == text.size()) return false;
  if (text.back() == '_') return false;
  if (text.find('/', slash + 1) != std::string_view::npos) return false;
  for (size_t i = 0; i < slash; ++i) {
    const char c = text[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')) return false;
  }
  for (size_t i = slash + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '.' || c == '\\' || c == '%' || c == '{' || c == '(') return false;
  }
  return true;
}

// The string literals of a C++ source, comments skipped (no raw strings in the game's code).
std::vector<std::string> Literals(const std::string& code) {
  std::vector<std::string> found;
  for (size_t i = 0; i < code.size(); ++i) {
    if (code.compare(i, 2, "//") == 0) {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
    } else if (code.compare(i, 2, "/*") == 0) {
      i = code.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (code[i] == '\'') {
      i += code[i + 1] == '\\' ? 3 : 2;
    } else if (code[i] == '"') {
      std::string text;
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
        text += code[i];
      }
      found.push_back(text);
    }
  }
  return found;
}

class ShippedTerms {
 public:
  ShippedTerms() {
    for (const auto& entry : fs::directory_iterator(kSource / "content/resources"))
      if (entry.is_directory()) resourceFolders_.insert(entry.path().filename().string());
    FromCode();
    FromContent();
    FromItemDatabase();
  }
  // Each term with where it is used.
  const std::map<std::string, std::string>& terms() const { return terms_; }

 private:
  void Add(const std::string& term, const std::string& where) { terms_.emplace(term, where); }

  // Literals shaped as terms; resource paths ("UI/HUD") and object paths are not terms.
  void FromCode() {
    // Object paths the code looks up and the game server's picture paths, shaped like terms.
    static const std::set<std::string, std::less<>> kNotTerms = {"Location/Terrain", "images/avatar",
                                                                 "images/actions"};
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      const std::string folder = file.lexically_relative(kSource / "src").begin()->string();
      // The engine and the platform carry no game texts, only examples in their documentation.
      if (folder == "engine" || folder == "platform" || folder == "frontend") continue;
      for (const std::string& literal : Literals(Read(file))) {
        if (!TermShaped(literal) || kNotTerms.count(literal) > 0) continue;
        if (resourceFolders_.count(literal.substr(0, literal.find('/'))) > 0) continue;
        Add(literal, file.lexically_relative(kSource).string());
      }
    }
    // Terms the code puts together from parts.
    for (const char* composed : {"Quests/CompleteCurrQuest", "Quests/NoQuestions",
                                 "InitLoad/CreateNewGame_Button", "InitLoad/Download_Button",
                                 "InitLoad/CreateNewGame_Desc_Label", "InitLoad/LoadFromDevice_Desc_Label"})
      Add(composed, "src (composed)");
  }

  void Walk(const Json& value, const std::string& member, const std::string& where) {
    if (value.is_object()) {
      for (const auto& [key, inner] : value.items()) Walk(inner, key, where);
    } else if (value.is_array()) {
      for (const Json& inner : value) Walk(inner, member, where);
    } else if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      // A localised text's term, and the enemies' names, which are terms of "NPCs".
      if (member == "term" && !text.empty()) Add(text, where);
      if (member == "LocalizationNameKey" && !text.empty()) Add("NPCs/" + text, where);
    }
  }

  void FromContent() {
    for (const char* folder : {"content/scenes", "content/resources"}) {
      for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
        if (entry.path().extension() != ".json") continue;
        const Json document = Json::parse(Read(entry.path()), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << entry.path();
        Walk(document, "", entry.path().lexically_relative(kSource).string());
      }
    }
  }

  void FromItemDatabase() {
    const std::string where = "content/items/ItemDatabase.json";
    const Json db = Json::parse(Read(kSource / where), nullptr, false);
    ASSERT_TRUE(db.is_object());
    for (const Json& item : db.at("items")) {
      const std::string id = std::to_string(item.at("id").get<int>());
      Add("Items_Name/Item_" + id, where);
      if (!item.value("description", std::string()).empty()) Add("Items_Desc/Item_" + id, where);
    }
    for (const Json& stat : db.at("statDefinitions"))
      Add("StatsDefinition/Stat_" + stat.at("name").get<std::string>(), where);
    for (const Json& category : db.at("craftingCategories"))
      Add("Crafting_Category_Name/" + category.at("name").get<std::string>() + "_Desc_Label", where);
  }

  std::set<std::string, std::less<>> resourceFolders_;
  std::map<std::string, std::string> terms_;
};

struct Table {
  std::string language;
  fs::path file;
};

std::vector<Table> ShippedTables() {
  std::vector<Table> tables;
  for (const auto& entry : fs::directory_iterator(kSource / "content/localisation"))
    if (entry.path().extension() == ".json") tables.push_back({entry.path().stem().string(), entry.path()});
  return tables;
}

class ShippedTermsTest : public ::testing::TestWithParam<Table> {};

TEST_P(ShippedTermsTest, the_table_holds_every_term_the_game_shows) {
  const Json table = Json::parse(Read(GetParam().file), nullptr, false);
  ASSERT_TRUE(table.is_object()) << GetParam().file;
  static const ShippedTerms kTerms;
  ASSERT_GT(kTerms.terms().size(), 400u) << "the walk found the item names and the code's terms";
  std::vector<std::string> missing;
  for (const auto& [term, where] : kTerms.terms()) {
    const size_t slash = term.find('/');
    const std::string section = term.substr(0, slash);
    const std::string name = term.substr(slash + 1);
    const auto found = table.find(section);
    if (found == table.end() || !found->is_object() || !found->contains(name) || !(*found)[name].is_string())
      missing.push_back(term + " (" + where + ")");
  }
  for (const std::string& line : missing) ADD_FAILURE() << GetParam().language << " has no " << line;
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedTermsTest, ::testing::ValuesIn(ShippedTables()),
                         CaseNames([](const Table& t) { return t.language; }));

TEST(ShippedTermsWalkTest, literals_and_term_shapes_are_told_apart) {
  EXPECT_TRUE(TermShaped("EventShowMessage/Message_ToolWasBroken"));
  EXPECT_TRUE(TermShaped("Inventory_Popup/IsFull_RewardСollection"));
  EXPECT_FALSE(TermShaped("Canvas/UI/InteractionButton")) << "a path of three names";
  EXPECT_FALSE(TermShaped("NPCs/")) << "a prefix";
  EXPECT_FALSE(TermShaped("Items_Name/Item_")) << "a prefix";
  EXPECT_FALSE(TermShaped("items/ItemDatabase.json"));
  EXPECT_FALSE(TermShaped("1/2"));
  const auto literals = Literals(
      "// \"Commented/Out\"\nconst char* a = \"A/b\"; /* \"Block/Out\" */ char q = '\"'; auto s = "
      "\"x\\\"y\";");
  EXPECT_EQ(literals, (std::vector<std::string>{"A/b", "x\\\"y"}));
}

}  // namespace
}  // namespace vorlane::testing
