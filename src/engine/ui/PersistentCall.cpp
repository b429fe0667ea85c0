/*
 * Carries out a call wired by name and converts it to and from JSON. Invoke resolves the target,
 * chooses between the fixed argument and the event's value, and then tries the object itself, all
 * its components or those of one named type. A call that reaches nothing is logged and reported as
 * false.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/resources/JsonMember.h"

namespace engine {

bool PersistentCall::Invoke(const MethodArg& eventValue) const {
  GameObject* object = target.Get();
  if (object == nullptr) {
    Report(LogLevel::Warning, "ui: the target of a wired call to '" + method + "' is gone");
    return false;
  }
  const MethodArg& arg = dynamic ? eventValue : argument;
  bool called = false;
  // Applies only to a bool argument; with any other kind the call goes on to the component search
  // below.
  if (component == "GameObject" && method == "SetActive" && std::holds_alternative<bool>(arg)) {
    // Showing and hiding an object is the one call wired to the object itself.
    object->SetActive(std::get<bool>(arg));
    return true;
  }
  if (component.empty()) {
    called = object->SendMessage(method, arg);
  } else {
    for (const auto& c : object->AllComponents()) {
      if (c->IsAlive() && c->Type().name == component && c->HasMethod(method)) {
        // CallMethod stands left of ||, so it runs for every matching component; the other way
        // round, the first success would skip the rest.
        called = c->CallMethod(method, arg) || called;
      }
    }
  }
  if (!called) Report(LogLevel::Warning, "ui: no method '" + method + "' on '" + object->Name() + "'");
  return called;
}

// Only "method" is required. `out` is assigned at the end, so a failed read leaves it as it was.
bool FieldCodec<PersistentCall>::Read(const Json& j, PersistentCall& out, ReferenceResolver& r) {
  if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) return false;
  PersistentCall call;
  if (auto t = j.find("target"); t != j.end() && !FieldCodec<Ref<GameObject>>::Read(*t, call.target, r))
    return false;
  call.method = j["method"].get<std::string>();
  call.component = JsonMember(j, "component", std::string());
  call.dynamic = JsonMember(j, "dynamic", false);
  if (auto a = j.find("argument"); a != j.end()) {
    // Integers are tested before numbers in general, since is_number is true for them too: 2
    // becomes an int32_t and 2.5 a float. A value of another kind, such as null or an array,
    // leaves the argument empty.
    if (a->is_boolean()) call.argument = a->get<bool>();
    else if (a->is_number_integer()) call.argument = a->get<int32_t>();
    else if (a->is_number()) call.argument = a->get<float>();
    else if (a->is_string()) call.argument = a->get<std::string>();
  }
  out = std::move(call);
  return true;
}

Json FieldCodec<PersistentCall>::Write(const PersistentCall& call, ReferenceResolver& r) {
  Json j{{"target", FieldCodec<Ref<GameObject>>::Write(call.target, r)}, {"method", call.method}};
  // Fields at their default are left out, matching the defaults that Read fills in.
  if (!call.component.empty()) j["component"] = call.component;
  if (call.dynamic) j["dynamic"] = true;
  std::visit(
      [&](const auto& v) {
        // An empty argument writes no key, so it reads back as empty.
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) j["argument"] = v;
      },
      call.argument);
  return j;
}

}  // namespace engine
