/*
 * Describes the fields of a world text by name; TextMesh derives from Component, not Renderer, so
 * no material or shape is among them.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::Describe(TypeDescription& t) {
  t.Field("text", &TextMesh::text);
  t.Field("fontSize", &TextMesh::fontSize);
  t.Field("characterSize", &TextMesh::characterSize);
  t.Field("lineSpacing", &TextMesh::lineSpacing);
  t.Field("anchor", &TextMesh::anchor);
  t.Field("alignment", &TextMesh::alignment);
  t.Field("color", &TextMesh::color);
}
ENGINE_REGISTER(TextMesh);

}  // namespace engine
