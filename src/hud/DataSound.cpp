/*
 * Reads and writes a sound record as JSON, keeping the path untrimmed so that writing returns the
 * text as it was read.
 */
#include "hud/DataSound.h"

#include "platform/culture/TextTrim.h"

std::string DataSound::clipResource() const { return std::string(platform::culture::Trim(_clipResource)); }

bool engine::FieldCodec<DataSound>::Read(const Json& j, DataSound& out, ReferenceResolver& r) {
  // A failed path stops the chain, leaving volume unread.
  return j.is_object() && ReadRecordMember(j, "clipResource", out._clipResource, r) &&
         ReadRecordMember(j, "volume", out.volume, r);
}

engine::Json engine::FieldCodec<DataSound>::Write(const DataSound& sound, ReferenceResolver& /*r*/) {
  return Json{{"clipResource", sound._clipResource}, {"volume", sound.volume}};
}
