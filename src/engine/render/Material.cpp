/*
 * Turns a material into its JSON object and back. Reading fills a fresh Material and hands it over
 * once the members present have read well; writing puts out the same five members, so the result
 * can be read again. Null stands for no material in both directions.
 */
#include "engine/render/Material.h"

namespace engine {

bool FieldCodec<MaterialPtr>::Read(const Json& j, MaterialPtr& out, ReferenceResolver& r) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_object()) return false;
  // Members the document leaves out keep the defaults of a new Material, such as a scale of 1, 1.
  auto m = std::make_shared<Material>();
  bool ok = true;
  if (auto it = j.find("name"); it != j.end()) ok &= FieldCodec<std::string>::Read(*it, m->name, r);
  if (auto it = j.find("texture"); it != j.end()) ok &= FieldCodec<std::string>::Read(*it, m->mainTexture, r);
  if (auto it = j.find("color"); it != j.end()) ok &= FieldCodec<glm::vec4>::Read(*it, m->color, r);
  if (auto it = j.find("offset"); it != j.end())
    ok &= FieldCodec<glm::vec2>::Read(*it, m->mainTextureOffset, r);
  if (auto it = j.find("scale"); it != j.end())
    ok &= FieldCodec<glm::vec2>::Read(*it, m->mainTextureScale, r);
  // One bad member refuses the whole material, and out keeps what it held before.
  if (!ok) return false;
  out = std::move(m);
  return true;
}

Json FieldCodec<MaterialPtr>::Write(const MaterialPtr& m, ReferenceResolver& r) {
  if (!m) return nullptr;
  return Json{{"name", m->name},
              {"texture", m->mainTexture},
              {"color", FieldCodec<glm::vec4>::Write(m->color, r)},
              {"offset", FieldCodec<glm::vec2>::Write(m->mainTextureOffset, r)},
              {"scale", FieldCodec<glm::vec2>::Write(m->mainTextureScale, r)}};
}

}  // namespace engine
