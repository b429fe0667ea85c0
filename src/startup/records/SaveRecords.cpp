/*
 * Converts saved items and world objects to ordered JSON and back. Writing emits the fields in a
 * fixed order; reading starts from a default-built record and overwrites just the fields whose
 * members json_fields::Read accepts. Positions and object kinds get a further range check after
 * reading, since a well-formed number can still be unusable.
 */
#include <cmath>

#include "engine/math/Math.h"
#include "startup/records/JsonFields.h"
#include "startup/records/SaveItem.h"
#include "startup/records/SaveObject.h"

using engine::Json;

Json SaveItem::ToJsonValue() const {
  // Each inner pair starts with a string, so the braces build a JSON object, not an array.
  return Json{{"id", id}, {"amount", amount}, {"durability", durability}, {"index", index}};
}

SaveItem SaveItem::FromJsonValue(const Json& value) {
  SaveItem item;
  json_fields::Read(value, "id", item.id);
  // The amount is unsigned, so a stored -1 is refused and the amount stays 0.
  json_fields::Read(value, "amount", item.amount);
  json_fields::Read(value, "durability", item.durability);
  json_fields::Read(value, "index", item.index);
  return item;
}

Json SaveObject::ToJsonValue() const {
  Json j;
  j["name"] = name;
  j["tag"] = tag;
  j["position"] = json_fields::Write(position);
  j["rotation"] = json_fields::Write(rotation);
  j["scale"] = json_fields::Write(scale);
  // The stored number is the enumerator's value, so renumbering TypeObject would change what
  // existing saves mean.
  j["typeObject"] = static_cast<int32_t>(typeObject);
  j["uniqueName"] = uniqueName;
  j["isGenDynamic"] = isGenDynamic;
  j["itemsJson"] = itemsJson;
  j["paramsJson"] = paramsJson;
  j["isOpen"] = isOpen;
  j["isBroken"] = isBroken;
  j["FirstCheck"] = FirstCheck;
  return j;
}

SaveObject SaveObject::FromJsonValue(const Json& value) {
  SaveObject o;
  json_fields::Read(value, "name", o.name);
  json_fields::Read(value, "tag", o.tag);
  json_fields::Read(value, "position", o.position);
  // A coordinate outside the world is refused as one beyond float's range is (and as the null a
  // non-finite one is written as): it keeps its default.
  for (int i = 0; i < 3; ++i) {
    // Each axis is judged alone: one bad x becomes 0 while y and z stay. A coordinate exactly at
    // the limit is kept.
    if (std::fabs(o.position[i]) > engine::math::kWorldLimit) o.position[i] = 0;
  }
  json_fields::Read(value, "rotation", o.rotation);
  json_fields::Read(value, "scale", o.scale);
  // Starting from the default kind makes a missing or unreadable member end as None. The range is
  // tested on the integer before the cast, so -1 also gives None.
  int32_t kind = static_cast<int32_t>(o.typeObject);
  json_fields::Read(value, "typeObject", kind);
  o.typeObject = kind >= 0 && kind <= static_cast<int32_t>(TypeObject::None) ? static_cast<TypeObject>(kind)
                                                                             : TypeObject::None;
  json_fields::Read(value, "uniqueName", o.uniqueName);
  json_fields::Read(value, "isGenDynamic", o.isGenDynamic);
  json_fields::Read(value, "itemsJson", o.itemsJson);
  json_fields::Read(value, "paramsJson", o.paramsJson);
  json_fields::Read(value, "isOpen", o.isOpen);
  json_fields::Read(value, "isBroken", o.isBroken);
  json_fields::Read(value, "FirstCheck", o.FirstCheck);
  return o;
}
