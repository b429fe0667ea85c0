// Every picture, text and control the shipped interface places has a rectangle to be drawn in,
// and so has everything above it up to its canvas: badges, counts and captions included. Read
// from the scene and template files as they stand, so an element that only a run would reach is
// checked too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kInterfaceContent = fs::path(VORLANE_SOURCE_DIR) / "content";

// What the interface draws or a finger presses.
const std::set<std::string> kDrawn{"Image", "RawImage", "Text", "Button", "Toggle", "Slider", "InputField"};

bool Has(const engine::Json& entry, const std::string& type) {
  for (const engine::Json& c : entry.value("components", engine::Json::array()))
    if (c.value("type", "") == type) return true;
  return false;
}

// Walks an entry; `chain` is the path of entries from the interface's root (a canvas, or a
// template that is a rectangle itself: `starts`), empty outside the interface.
void Walk(const engine::Json& entry, std::vector<const engine::Json*> chain, const std::string& path,
          std::vector<std::string>& faults, int& checked, bool starts = false) {
  if (!entry.is_object()) return;
  // A placed template is checked in its own file.
  if (entry.contains("template")) return;
  const std::string here = path + "/" + entry.value("name", std::string("?"));
  if (Has(entry, "Canvas")) chain.clear();
  const bool inInterface = !chain.empty() || starts || Has(entry, "Canvas");
  chain.push_back(&entry);
  if (inInterface) {
    bool drawn = false;
    for (const engine::Json& c : entry.value("components", engine::Json::array()))
      drawn = drawn || kDrawn.count(c.value("type", "")) != 0;
    if (drawn) {
      ++checked;
      for (const engine::Json* up : chain)
        if (!Has(*up, "RectTransform")) {
          faults.push_back(here + ": no rectangle at " + up->value("name", std::string("?")));
          break;
        }
    }
  } else {
    chain.clear();
  }
  for (const engine::Json& child : entry.value("children", engine::Json::array()))
    Walk(child, chain, here, faults, checked);
}

TEST(ShippedInterfaceTest, every_picture_text_and_control_of_the_interface_has_a_rectangle_up_to_its_canvas) {
  std::vector<std::string> faults;
  int checked = 0;
  for (const auto& file : fs::recursive_directory_iterator(kInterfaceContent)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream in(file.path());
    const engine::Json doc = engine::Json::parse(in, nullptr, false);
    if (!doc.is_object()) continue;
    const std::string name = fs::relative(file.path(), kInterfaceContent).string();
    if (doc.contains("object")) {
      // A template that is a rectangle itself (a window, a slot, a row) is interface throughout.
      const engine::Json& root = doc["object"];
      Walk(root, {}, name, faults, checked, root.is_object() && Has(root, "RectTransform"));
    } else if (doc.contains("objects")) {
      for (const engine::Json& entry : doc["objects"]) Walk(entry, {}, name, faults, checked);
    }
  }
  EXPECT_GT(checked, 500);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
}  // namespace vorlane::testing
