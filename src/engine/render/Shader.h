#pragma once
// A shader by name, as the game hands one around (a camera's replacement shader). Headless a
// shader is only its name.
//
// In documents: the shader's name, or null for none.
#include <memory>
#include <string>

#include "engine/FieldCodec.h"

namespace engine {

struct Shader {
  std::string name;
};

using ShaderPtr = std::shared_ptr<const Shader>;

template <>
struct FieldCodec<ShaderPtr> {
  static bool Read(const Json& j, ShaderPtr& out, ReferenceResolver&) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    if (!j.is_string()) return false;
    out = std::make_shared<const Shader>(Shader{j.get<std::string>()});
    return true;
  }
  static Json Write(const ShaderPtr& shader, ReferenceResolver&) {
    return shader ? Json(shader->name) : Json();
  }
};

}  // namespace engine
