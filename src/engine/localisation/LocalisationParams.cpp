/*
 * Reads and writes single parameters as JSON and gives the component lookup and change by name. A
 * change goes into the parameter list first and then renders the LocalisedText components of the
 * same object, which read the list back through Find.
 */
#include "engine/localisation/LocalisationParams.h"

#include "engine/GameObject.h"
#include "engine/localisation/LocalisedText.h"

namespace engine {

bool FieldCodec<LocalisationParam>::Read(const Json& j, LocalisationParam& out, ReferenceResolver& r) {
  if (!j.is_object()) return false;
  // Filled aside and moved to `out` only when every part has been read, so a failed read leaves
  // `out` untouched.
  LocalisationParam param;
  auto name = j.find("name");
  auto value = j.find("value");
  if (name == j.end() || value == j.end() || !FieldCodec<std::string>::Read(*name, param.name, r) ||
      !FieldCodec<std::string>::Read(*value, param.value, r))
    return false;
  // A missing "localise" keeps the default false, but one that does not read as a bool fails the
  // whole parameter.
  if (auto localise = j.find("localise");
      localise != j.end() && !FieldCodec<bool>::Read(*localise, param.localise, r))
    return false;
  out = std::move(param);
  return true;
}

Json FieldCodec<LocalisationParam>::Write(const LocalisationParam& param, ReferenceResolver&) {
  return Json{{"name", param.name}, {"value", param.value}, {"localise", param.localise}};
}

void LocalisationParams::Describe(TypeDescription& t) {
  t.Field("parameters", &LocalisationParams::parameters);
}
ENGINE_REGISTER(LocalisationParams);

const LocalisationParam* LocalisationParams::Find(std::string_view name) const {
  for (const LocalisationParam& p : parameters) {
    // The pointer leads into the vector, so adding a parameter may leave it dangling.
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::optional<std::string> LocalisationParams::GetParameterValue(std::string_view name) const {
  const LocalisationParam* p = Find(name);
  return p ? std::optional<std::string>(p->value) : std::nullopt;
}

void LocalisationParams::SetParameterValue(std::string_view name, std::string value, bool localise) {
  LocalisationParam* found = nullptr;
  for (LocalisationParam& p : parameters) {
    if (p.name == name) found = &p;
  }
  if (found == nullptr) found = &parameters.emplace_back(LocalisationParam{std::string(name), "", false});
  found->value = std::move(value);
  found->localise = localise;
  // The value must be stored before this, since Render looks it up again.
  for (LocalisedText* text : gameObject().GetComponents<LocalisedText>()) text->Render();
}

}  // namespace engine
