#pragma once
// A document field holding the item database: the path of its file under the content folder
// ("items/ItemDatabase.json"), read once per engine, or null for none. A database made in code
// has no path and is written as null.
#include <memory>

#include "engine/FieldCodec.h"
#include "inventory/database/ItemDatabase.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Velkin::Pallimor::ItemDatabase>> {
  static bool Read(const Json& j, std::shared_ptr<Velkin::Pallimor::ItemDatabase>& out, ReferenceResolver&);
  static Json Write(const std::shared_ptr<Velkin::Pallimor::ItemDatabase>& database, ReferenceResolver&);
};

}  // namespace engine
