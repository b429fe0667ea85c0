#pragma once
// Base of the per-object savers: a component on a world object whose own state must survive a
// visit. The location saver stores what SavedDataJson() answers in the object's paramsJson and
// hands it back to LoadData() (only ever with a non-empty text) when it restores the object.
//
// Parameter list JSON: {"items":[{"key":"HP","value":"40"}, …]} in the order the saver added
// the pairs; every value is a string.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SaverLoaderObjectBase : public engine::Component {
 public:
  // Pairs in insertion order.
  using Dictionary = std::vector<std::pair<std::string, std::string>>;

  static void Describe(engine::TypeDescription& t) { t.Field("notSave", &SaverLoaderObjectBase::notSave); }

  // The location saver leaves the whole object out when set.
  bool notSave = false;

  virtual std::string SavedDataJson() { return ""; }
  virtual void LoadData(const std::string& data) { (void)data; }

  static std::string ToJson(const Dictionary& dictionary);
  // Pairs of the "items" array; an empty dictionary for text that does not parse. Entries that
  // are not {"key","value"} string pairs are skipped; a repeated key keeps its first value.
  static Dictionary FromJson(std::string_view text);
  // The value of `key`, if present.
  static std::optional<std::string> Find(const Dictionary& dictionary, std::string_view key);
  // The position under prefix + "_x", "_y", "_z", or nothing when one is missing, does not read
  // or is not a finite number, or the place lies outside the world (engine::math::InWorld).
  static std::optional<glm::vec3> ReadPosition(const Dictionary& dictionary, const std::string& prefix);

 protected:
  // The common start of LoadData: the dictionary, or nothing for "", "{}" or an empty list.
  static std::optional<Dictionary> ParseForLoad(const std::string& data);
};
