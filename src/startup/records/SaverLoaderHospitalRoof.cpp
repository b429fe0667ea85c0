/*
 * Saves a roof object's active flag and its parent's text as a key and value list, and on load
 * applies the flag alone.
 */
#include "startup/records/SaverLoaderHospitalRoof.h"

#include "engine/GameObject.h"
#include "platform/culture/BoolText.h"

std::string SaverLoaderHospitalRoof::SavedDataJson() {
  const engine::GameObject* parent = gameObject().Parent();
  // The default text of a transform: its object's name and the type.
  std::string parent_text = parent ? parent->Name() + " (Transform)" : std::string("null");
  return ToJson(
      {{activeKey_, platform::culture::FormatBool(gameObject().ActiveSelf())}, {parentKey_, parent_text}});
}

void SaverLoaderHospitalRoof::LoadData(const std::string& data) {
  auto dictionary = ParseForLoad(data);
  if (!dictionary) return;
  if (auto active = Find(*dictionary, activeKey_)) {
    // Text that does not parse as a boolean leaves the object's active state as it is.
    if (auto flag = platform::culture::ParseBool(*active)) gameObject().SetActive(*flag);
  }
}

ENGINE_REGISTER(SaverLoaderHospitalRoof);
