/*
 * Looks up described members by name and keeps the program-wide table of component types. The
 * lookups give null for an unknown name.
 */
#include "engine/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Diagnostics.h"

namespace engine {

// The pointer leads into the vector, so describing another field may invalidate it.
const FieldInfo* TypeDescription::FindField(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeDescription::FindMethod(std::string_view name) const {
  for (const auto& m : methods_) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

const RemoteInfo* TypeDescription::FindRemote(std::string_view name) const {
  for (const auto& r : remotes_) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
  // Built on first call, so registrations run by static initializers in other files find it ready
  // in whatever order they start.
  static TypeRegistry registry;
  return registry;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  const TypeInfo& added = *info;
  // On a clash the name keeps its first type; the second is still stored and can be found by its
  // C++ type.
  if (by_name_.count(added.name) != 0) {
    Report(LogLevel::Error, "component type name registered twice: " + added.name);
  } else {
    by_name_.emplace(added.name, &added);
  }
  by_type_.emplace(added.type, &added);
  // Moving the pointer leaves the TypeInfo where it is, so the addresses held by both maps stay
  // valid.
  types_.push_back(std::move(info));
  return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, so the buffer is freed here once copied; freeing null
  // does nothing.
  std::free(demangled);
  return name;
}

}  // namespace engine
