#pragma once
// A currency as a scene field: its id or its single name in the scene's item database ("Gold").
#include <memory>

#include "engine/FieldCodec.h"
#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/database/DatabaseReference.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Velkin::Pallimor::CurrencyDefinition>> {
  static bool Read(const Json& j, std::shared_ptr<Velkin::Pallimor::CurrencyDefinition>& out,
                   ReferenceResolver&) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    out = Velkin::Pallimor::DatabaseReference::Currency(j);
    return true;
  }
  static Json Write(const std::shared_ptr<Velkin::Pallimor::CurrencyDefinition>& currency,
                    ReferenceResolver&) {
    return currency ? Json(currency->singleName) : Json(nullptr);
  }
};

}  // namespace engine
