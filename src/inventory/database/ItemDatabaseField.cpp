/*
 * Converts between a database pointer and its file path, leaving the reading and the sharing to
 * the engine's ItemDatabaseFiles module.
 */
#include "inventory/database/ItemDatabaseField.h"

#include "engine/Engine.h"
#include "inventory/database/ItemDatabaseFiles.h"

namespace engine {

using Velkin::Pallimor::ItemDatabase;
using Velkin::Pallimor::ItemDatabaseFiles;

bool FieldCodec<std::shared_ptr<ItemDatabase>>::Read(const Json& j, std::shared_ptr<ItemDatabase>& out,
                                                     ReferenceResolver&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  Engine* engine = Engine::Current();
  // False means the field itself is malformed or no engine is running. A well-formed path whose
  // load fails still returns true, with a null database.
  if (!j.is_string() || engine == nullptr) return false;
  // A path that does not load leaves no database; the error line says why.
  out = engine->Module<ItemDatabaseFiles>().Load(j.get_ref<const std::string&>());
  return true;
}

Json FieldCodec<std::shared_ptr<ItemDatabase>>::Write(const std::shared_ptr<ItemDatabase>& database,
                                                      ReferenceResolver&) {
  Engine* engine = Engine::Current();
  const std::string path =
      engine && database ? engine->Module<ItemDatabaseFiles>().PathOf(database.get()) : std::string();
  // With no engine, no database or no known path the value written is null, which Read accepts as
  // none.
  return path.empty() ? Json() : Json(path);
}

}  // namespace engine
