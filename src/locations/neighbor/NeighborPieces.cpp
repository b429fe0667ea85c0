/*
 * Turns the data of a base layout into scene objects. ReadLayout supplies the parsed layout, whose
 * entries then go through Place, BuildRoofs and NameLoot. The functions keep no state between
 * calls, and bad data is logged and skipped or answered with nothing, so callers must expect null
 * or an empty optional.
 */
#include "locations/neighbor/NeighborPieces.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "platform/Services.h"

engine::GameObject* NeighborPieces::Place(const std::string& prefabName, const glm::vec3& position,
                                          const std::optional<glm::quat>& rotation,
                                          engine::GameObject& parent) {
  const std::string path = std::string(kTemplateFolder) + prefabName;
  engine::Templates& templates = engine::Engine::Current()->Templates();
  // The name comes from layout data, so it is checked before it is used as a path. An empty name
  // would leave just the folder, and the path test comes before the lookup.
  if (prefabName.empty() || !engine::IsSafeRelativePath(path) || !templates.Exists(path)) {
    platform::Current().Log().Warning("The neighbour base has no template " + path +
                                      "; the piece is skipped");
    return nullptr;
  }
  if (rotation) return templates.Instantiate(path, position, *rotation, &parent);
  // Without a rotation only the position is set afterwards, which leaves the template's own
  // rotation in place.
  engine::GameObject* copy = templates.Instantiate(path, &parent);
  if (copy != nullptr) copy->transform().Position(position);
  return copy;
}

NeighborPieces::RoofGroups NeighborPieces::BuildRoofs(const std::vector<Roors>& roofs) {
  RoofGroups groups;
  for (const Roors& roof : roofs) {
    engine::GameObject* group = engine::GameObject::Create("Roof" + std::to_string(roof.Number));
    if (!groups.emplace(roof.Number, group).second) {
      platform::Current().Log().Warning("The neighbour base names roof group " + std::to_string(roof.Number) +
                                        " twice; its first group is used");
    }
    engine::Templates& templates = engine::Engine::Current()->Templates();
    // A missing tile template still leaves the group in the result, just without tiles.
    if (!templates.Exists(kRoofTile)) continue;
    for (const glm::vec3& position : roof.RoofPosition) {
      if (engine::GameObject* tile = templates.Instantiate(kRoofTile, group))
        tile->transform().Position(position);
    }
  }
  return groups;
}

void NeighborPieces::NameLoot(GeneratorSelection& selection, const std::string& uniqueName,
                              bool isFirstTime) {
  selection.UniqueName = uniqueName;
  // The flag is only ever raised here; a later visit leaves it as it was.
  if (isFirstTime) selection.IsFirst = true;
  for (size_t i = 0; i < selection.LootOptions.size(); ++i) {
    // With three options, a first visit names 0, 1 and 2, while a later one names 0 and stops at i
    // = 1. Empty slots are passed over.
    if (!isFirstTime && i > 0) break;
    if (selection.LootOptions[i]) selection.LootOptions[i]->uniqueName(uniqueName);
  }
}

std::optional<Location> NeighborPieces::ReadLayout(const std::string& resourcePath) {
  engine::Resources* resources = engine::Resources::Current();
  engine::TextAssetPtr text = resources != nullptr ? resources->FindText(resourcePath) : nullptr;
  if (!text) {
    platform::Current().Log().Error("The neighbour base layout " + resourcePath +
                                    " is missing; nothing is built");
    return std::nullopt;
  }
  std::optional<Location> layout = Location::FromJson(text->text);
  // A failed parse is only logged here; the empty optional is returned below, so callers test one
  // condition for both failures.
  if (!layout) {
    platform::Current().Log().Error("The neighbour base layout " + resourcePath +
                                    " does not read; nothing is built");
  }
  return layout;
}
