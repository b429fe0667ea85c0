#pragma once
// A reference to a window that a scene may give by name instead: with useDynamicSearch, an
// empty reference is looked up by windowName on use and kept.
#include <string>

#include "engine/FieldCodec.h"
#include "engine/Ref.h"
#include "inventory/windows/UIWindow.h"
#include "inventory/windows/UIWindowUtility.h"

namespace Velkin::General::UI {

template <class T = UIWindow>
struct UIWindowField {
  bool useDynamicSearch = false;
  std::string name;
  engine::Ref<T> _window;

  T* window() {
    if (!_window && useDynamicSearch) _window = dynamic_cast<T*>(UIWindowUtility::FindByName(name));
    return _window.Get();
  }
  void window(T* value) { _window = value; }
};

}  // namespace Velkin::General::UI

namespace engine {

// In documents: {"useDynamicSearch": true, "name": "Box"} or {"window": {"ref": "id"}}.
template <class T>
struct FieldCodec<Velkin::General::UI::UIWindowField<T>> {
  static bool Read(const Json& j, Velkin::General::UI::UIWindowField<T>& out, ReferenceResolver& r) {
    if (!j.is_object()) return false;
    Velkin::General::UI::UIWindowField<T> field;
    field.useDynamicSearch = j.value("useDynamicSearch", false);
    field.name = j.value("name", std::string());
    if (j.contains("window") && !FieldCodec<Ref<T>>::Read(j["window"], field._window, r)) return false;
    out = std::move(field);
    return true;
  }
  static Json Write(const Velkin::General::UI::UIWindowField<T>& field, ReferenceResolver& r) {
    return Json{{"useDynamicSearch", field.useDynamicSearch},
                {"name", field.name},
                {"window", FieldCodec<Ref<T>>::Write(field._window, r)}};
  }
};

}  // namespace engine
