#pragma once
// One weapon tip of the loading screen: the item's name and description terms and the model
// shown while loading. In documents: {"TermItemName": "...", "TermItemDesc": "...",
// "WeaponPrefab": {"ref": "<id>"}}.
#include <string>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

struct WeaponsTips {
  std::string TermItemName;
  std::string TermItemDesc;
  engine::Ref<engine::GameObject> WeaponPrefab;
};

template <>
struct engine::FieldCodec<WeaponsTips> {
  static bool Read(const Json& j, WeaponsTips& out, ReferenceResolver& r) {
    if (!j.is_object()) return false;
    if (auto it = j.find("TermItemName");
        it != j.end() && !FieldCodec<std::string>::Read(*it, out.TermItemName, r))
      return false;
    if (auto it = j.find("TermItemDesc");
        it != j.end() && !FieldCodec<std::string>::Read(*it, out.TermItemDesc, r))
      return false;
    if (auto it = j.find("WeaponPrefab"); it != j.end())
      return FieldCodec<Ref<GameObject>>::Read(*it, out.WeaponPrefab, r);
    return true;
  }
  static Json Write(const WeaponsTips& tip, ReferenceResolver& r) {
    return Json{{"TermItemName", tip.TermItemName},
                {"TermItemDesc", tip.TermItemDesc},
                {"WeaponPrefab", FieldCodec<Ref<GameObject>>::Write(tip.WeaponPrefab, r)}};
  }
};
