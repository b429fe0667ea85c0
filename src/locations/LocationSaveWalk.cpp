// The location saver's walk over the scene: what each tagged object contributes to the saved
// value, and how the value rebuilds the scene.
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "characters/BaseCharacterController.h"
#include "characters/Spawners/BotSpawn.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "inventory/database/ItemManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/saving/StoredLimits.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/containers/ContainerObject.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/RadioObject.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "platform/Services.h"
#include "startup/records/JsonHelper.h"
#include "startup/records/SaveItem.h"
#include "startup/records/SaverLoaderObjectBase.h"
#include "startup/state/GameManager.h"

using Velkin::Pallimor::BoxTrigger;

namespace {

// Put before the name of a loot record, so it becomes a subfolder of the tag's folder when Restore
// builds the template path.
constexpr std::string_view kLootFolder = "EnemyLoot\\";

// One record, or nothing when the object is not to be written.
std::optional<SaveObject> Classify(engine::GameObject& object) {
  // The type is settled in steps, a later match replacing an earlier one: the Resource tag, then a
  // box (Chest), then a box under a character or marked isLoot (Loot), then the Enemy tag. The
  // door, wall and radio checks near the end replace it once more.
  const std::string& tag = object.Tag();
  TypeObject type = TypeObject::None;
  std::string name = LocationSaverLoader::SavedName(object.Name());
  if (tag == "Resource") type = TypeObject::Resource;
  BoxTrigger* box = object.GetComponent<BoxTrigger>();
  BaseCharacterController* carrier = box ? object.GetComponentInParent<BaseCharacterController>() : nullptr;
  if (box != nullptr) type = TypeObject::Chest;
  if (carrier != nullptr) {
    type = TypeObject::Loot;
    name = LocationSaverLoader::SavedName(carrier->gameObject().Name());
  }
  if (box != nullptr && box->isLoot) type = TypeObject::Loot;
  if (tag == "Enemy") type = TypeObject::Enemy;

  glm::vec3 scale = object.transform().LocalScale();
  if (type == TypeObject::Loot) {
    name = std::string(kLootFolder) + name;
    // A carried box keeps its own position and rotation in the record but takes the carrier's name
    // and scale.
    if (carrier != nullptr) scale = carrier->transform().LocalScale();
  }
  SaveObject record(std::move(name), tag, object.transform().Position(), object.transform().Rotation(), scale,
                    type);

  // Box identity and contents are written only when the object has both a box and a
  // ContainerObject still set to Chest.
  auto* container = object.GetComponent<ContainerObject>();
  if (container != nullptr && container->interactionType == InteractionType::Chest && box != nullptr) {
    record.uniqueName = box->uniqueName();
    record.isGenDynamic = box->isGenDynamic;
    record.FirstCheck = box->FirstCheck();
    std::vector<SaveItem> items;
    const auto& places = box->items();
    // Empty places are left out and each item carries its index: items in places 0 and 3 give two
    // entries, with index 0 and 3, so the gaps survive a restore.
    for (size_t place = 0; place < places.size(); ++place) {
      if (const auto& item = places[place]) {
        items.emplace_back(item->ID(), item->currentStackSize(), item->durability(),
                           static_cast<int32_t>(place));
      }
    }
    if (!items.empty()) {
      record.itemsJson = JsonHelper::ToJson(items);
    } else if (carrier != nullptr || box->notSaveWhenEmpty) {
      // An empty box loses its whole record only when it is carried or marked notSaveWhenEmpty.
      // Any other empty box is still recorded, without itemsJson.
      return std::nullopt;
    }
  }
  if (auto* saver = object.GetComponent<SaverLoaderObjectBase>()) {
    // This drops the object even when its box holds items.
    if (saver->notSave) return std::nullopt;
    record.paramsJson = saver->SavedDataJson();
  }
  // Doors, neighbour walls and radios share the Door type, which makes Restore match them among
  // the lock objects it kept instead of copying a template.
  if (auto* door = object.GetComponent<DoorObject>()) {
    record.isOpen = door->IsOpen();
    record.isBroken = door->IsBroken();
    record.uniqueName = door->uniqueName();
    record.typeObject = TypeObject::Door;
  }
  if (auto* wall = object.GetComponent<AnothersWallObject>()) {
    record.isBroken = wall->IsBroken();
    record.uniqueName = wall->UniqueName();
    record.typeObject = TypeObject::Door;
  }
  if (auto* radio = object.GetComponent<RadioObject>()) {
    record.isBroken = radio->IsBroken();
    record.uniqueName = radio->uniqueName();
    record.typeObject = TypeObject::Door;
  }
  return record;
}

bool Listed(const std::vector<std::string>& tags, std::string_view tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// A name that stays inside its tag's folder: one segment, or "EnemyLoot\" and one segment.
bool OneSegment(std::string_view name) {
  // The prefix is removed once only: "EnemyLoot\Wolf" passes, while "EnemyLoot\a\b" still holds a
  // separator and fails.
  if (name.starts_with(kLootFolder)) name.remove_prefix(kLootFolder.size());
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

// Gives a unit quaternion. A zero or non-finite length cannot be divided by and yields the
// identity; a quaternion with only w = 2 becomes w = 1.
glm::quat StoredRotation(const glm::quat& q) {
  const float length = glm::length(q);
  if (!std::isfinite(length) || length == 0) return glm::quat(1, 0, 0, 0);
  return q / length;
}

// Searches from the back, so the last of several objects with the same name wins. References whose
// object is gone are skipped, and an empty name matches nothing, which keeps unnamed objects from
// being taken for one another.
template <class T>
T* LastNamed(const std::vector<engine::Ref<T>>& kept, const std::string& uniqueName) {
  if (uniqueName.empty()) return nullptr;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (T* found = it->Get(); found != nullptr && found->uniqueName() == uniqueName) return found;
  }
  return nullptr;
}

// The unique name a lock object (a door, a neighbour wall or a radio) is matched by.
const std::string& LockName(engine::GameObject& object) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (auto* door = object.GetComponent<DoorObject>()) return door->uniqueName();
  if (auto* wall = object.GetComponent<AnothersWallObject>()) return wall->UniqueName();
  if (auto* radio = object.GetComponent<RadioObject>()) return radio->uniqueName();
  return none;
}

// Follows the rules of LastNamed, but compares through LockName because the kept objects differ in
// component type.
engine::GameObject* LastLock(const std::vector<engine::Ref<engine::GameObject>>& kept,
                             const std::string& uniqueName) {
  if (uniqueName.empty()) return nullptr;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (engine::GameObject* found = it->Get(); found != nullptr && LockName(*found) == uniqueName)
      return found;
  }
  return nullptr;
}

void Skip(const SaveObject& record, std::string_view why) {
  platform::Current().Log().Warning("Location restore skips item of " + record.name + " (" +
                                    record.uniqueName + "): " + std::string(why));
}

// Builds all places first and hands them to the box in one step at the end, so text that does not
// read leaves the box untouched. A bad entry is skipped alone and the rest still load; if two
// entries share an index, the later one replaces the earlier.
void RefillBox(BoxTrigger& box, const SaveObject& record) {
  auto stored = JsonHelper::FromJson<SaveItem>(record.itemsJson);
  if (!stored) {
    platform::Current().Log().Warning("Location restore: the items of " + record.name + " do not read");
    return;
  }
  // A negative BoxSize counts as zero places; cast directly, it would ask for an enormous vector.
  // With zero places, every saved index is out of range.
  const int32_t size = std::max(box.BoxSize, 0);
  BoxTrigger::Items places(static_cast<size_t>(size));
  const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
  const size_t read = Velkin::Pallimor::StoredPlaces(stored->size(), "the saved box " + record.name);
  for (size_t i = 0; i < read; ++i) {
    const SaveItem& saved = (*stored)[i];
    if (saved.index < 0 || saved.index >= size) {
      Skip(record, "place " + std::to_string(saved.index) + " is outside the box's " + std::to_string(size));
      continue;
    }
    // With no database, each entry whose index is in range is skipped as an unknown item.
    const auto* source = database != nullptr ? &database->Item(saved.id) : nullptr;
    if (source == nullptr || !*source) {
      Skip(record, "no item with id " + std::to_string(saved.id));
      continue;
    }
    // Works on a clone, so the saved amount and durability are not written into the database's own
    // item.
    auto copy = (*source)->Clone();
    // A saved amount of 0 is taken as 1 before StoredStack sees it.
    copy->currentStackSize(Velkin::Pallimor::StoredStack(*copy, saved.amount == 0 ? 1 : saved.amount,
                                                         "the saved box " + record.name));
    copy->durability(saved.durability);
    places[static_cast<size_t>(saved.index)] = std::move(copy);
  }
  box.items(std::move(places));
}

}  // namespace

// Removes the marker wherever it stands and as often as it occurs: "Wolf(Clone)(Clone)" becomes
// "Wolf". The bare name is needed because Restore uses it in the template path.
std::string LocationSaverLoader::SavedName(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) {
    name.erase(at, kClone.size());
  }
  return name;
}

// Records come out grouped by tag in the order of GameManager's list; objects that Classify turns
// down are left out.
std::vector<SaveObject> LocationSaverLoader::CollectRecords() const {
  std::vector<SaveObject> records;
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return records;
  for (const std::string& tag : game->tags) {
    for (engine::GameObject* object : engine::GameObject::FindAllWithTag(tag)) {
      if (auto record = Classify(*object)) records.push_back(std::move(*record));
    }
  }
  return records;
}

// Works in two passes: the first clears the tagged objects, keeping fixed boxes and locks, and the
// second applies the records one by one. The order matters, because clearing afterwards would also
// remove the fresh copies. A record that finds neither a template nor a kept object is passed
// over, and the others still apply.
void LocationSaverLoader::Restore(const std::vector<SaveObject>& records) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;

  // Clearing: fixed containers and lock objects stay to be matched; the rest goes.
  std::vector<engine::Ref<BoxTrigger>> boxes;
  std::vector<engine::Ref<engine::GameObject>> locks;
  for (const std::string& tag : game->tags) {
    for (engine::GameObject* object : engine::GameObject::FindAllWithTag(tag)) {
      // The list was gathered before the removals began, so an entry may no longer be alive when
      // its turn comes.
      if (!object->IsAlive()) continue;
      if (auto* box = object->GetComponent<BoxTrigger>(); box != nullptr && !box->isGenDynamic) {
        // Emptied up front, so a fixed box that no record matches ends empty instead of keeping
        // the scene's contents.
        box->items({});
        boxes.emplace_back(box);
      } else if (object->GetComponent<DoorObject>() != nullptr ||
                 object->GetComponent<AnothersWallObject>() != nullptr ||
                 object->GetComponent<RadioObject>() != nullptr) {
        locks.emplace_back(object);
      } else {
        engine::Remove(object);
      }
    }
  }

  engine::Templates& templates = engine().Templates();
  for (const SaveObject& record : records) {
    const std::string path = record.tag + "\\" + record.name;
    // Returns null after logging when the tag is not listed, the name has more than one segment or
    // the template does not exist. The first two checks keep the path inside the tag's own folder.
    auto copy = [&]() -> engine::GameObject* {
      if (!Listed(game->tags, record.tag) || !OneSegment(record.name) || !templates.Exists(path)) {
        platform::Current().Log().Error("Resource " + path + " not exitst");
        return nullptr;
      }
      // Copies are gathered under an object named after their tag, created the first time it is
      // missing.
      engine::GameObject* parent = engine::GameObject::Find(record.tag);
      if (parent == nullptr) parent = engine::GameObject::Create(record.tag);
      return templates.Instantiate(path, record.position, StoredRotation(record.rotation), parent);
    };

    engine::GameObject* object = nullptr;
    // A dynamic record is copied whatever its type, since its object was removed in the first
    // pass. A fixed Chest or Door is matched by unique name, and other types, such as Enemy or
    // Loot, are copied.
    if (record.isGenDynamic ||
        (record.typeObject != TypeObject::Chest && record.typeObject != TypeObject::Door)) {
      object = copy();
    } else if (record.typeObject == TypeObject::Chest) {
      if (BoxTrigger* box = LastNamed(boxes, record.uniqueName)) object = &box->gameObject();
    } else {
      object = LastLock(locks, record.uniqueName);
    }
    if (object == nullptr) continue;

    BoxTrigger* box = object->GetComponent<BoxTrigger>();
    if (box != nullptr) {
      box->uniqueName(record.uniqueName);
      box->FirstCheck(record.FirstCheck);
    }
    if (auto* door = object->GetComponent<DoorObject>()) {
      door->IsOpen(record.isOpen);
      door->IsBroken(record.isBroken);
    } else if (auto* wall = object->GetComponent<AnothersWallObject>()) {
      wall->IsBroken(record.isBroken);
    } else if (auto* radio = object->GetComponent<RadioObject>()) {
      radio->IsBroken(record.isBroken);
    }
    // Marks the copy so that the next save records it as dynamic and the next Restore removes it,
    // instead of keeping it as a fixed box.
    if (record.isGenDynamic && box != nullptr) box->isGenDynamic = true;
    if (!record.paramsJson.empty()) {
      if (auto* saver = object->GetComponent<SaverLoaderObjectBase>()) saver->LoadData(record.paramsJson);
    }
    // A survivor that came back is the bot the scene's bot spawner already placed.
    if (object->GetComponent<SurvivorCharacterController>() != nullptr) {
      if (engine::GameObject* spawner = engine::GameObject::Find("BotSpawn")) {
        if (auto* bots = spawner->GetComponent<BotSpawn>()) bots->spawned = true;
      }
    }
    // Without itemsJson the box is left as it is: a fixed one stays emptied from the first pass, a
    // copy keeps what its template gave it.
    if (!record.itemsJson.empty() && box != nullptr) RefillBox(*box, record);
  }
}
