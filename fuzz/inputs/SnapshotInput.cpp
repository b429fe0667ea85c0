// The cloud snapshot: decoded, restored into an empty store, captured again and encoded. Text
// that starts with "<" is taken as the record's XML, so the fuzzer reaches the record reader
// without having to build a zlib stream; anything else is snapshot text (Base64 of zlib).
#include <bit>
#include <cstdint>
#include <cstring>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "platform/text/Utf8.h"
#include "startup/records/DataPlayerPerfs.h"

namespace fuzz {
namespace {

using SaveToCloud::DataPlayerPerfs;

bool SameRecord(const DataPlayerPerfs& a, const DataPlayerPerfs& b) {
  if (a.timeOfSave != b.timeOfSave || a.buildingData != b.buildingData || a.listSting != b.listSting ||
      a.listInt != b.listInt || a.listFloat.size() != b.listFloat.size())
    return false;
  for (size_t i = 0; i < a.listFloat.size(); ++i) {
    // Bit for bit: a NaN must come back as the same NaN.
    if (a.listFloat[i].first != b.listFloat[i].first ||
        std::bit_cast<std::uint32_t>(a.listFloat[i].second) !=
            std::bit_cast<std::uint32_t>(b.listFloat[i].second))
      return false;
  }
  return true;
}

}  // namespace

void Snapshot(std::string_view bytes) {
  FuzzServices services;
  std::optional<DataPlayerPerfs> record;
  if (!bytes.empty() && bytes.front() == '<') {
    // The decoder takes only UTF-8 once inflated; so does this short way in.
    if (!platform::text::IsValidUtf8(bytes)) return;
    std::string error;
    record = DataPlayerPerfs::FromXml(bytes, error);
  } else {
    record = DataPlayerPerfs::CreateFromXML(bytes);
  }
  if (!record) return;

  // Whatever decodes encodes again to the same record.
  const std::string text = record->SerializeToXML();
  auto again = DataPlayerPerfs::CreateFromXML(text);
  Check(again.has_value(), "an encoded snapshot does not decode");
  Check(SameRecord(*record, *again), "a snapshot changes on its way through its text");

  if (!record->RewritePlayerPerfs()) return;
  // What a restore wrote is captured and travels again unchanged.
  const DataPlayerPerfs captured = DataPlayerPerfs::CreateCurrentState();
  auto recaptured = DataPlayerPerfs::CreateFromXML(captured.SerializeToXML());
  Check(recaptured.has_value(), "a captured snapshot does not decode");
  Check(SameRecord(captured, *recaptured), "a captured snapshot changes on its way through its text");
  Check(captured.buildingData == record->buildingData, "the building file is not restored as it was");
}

}  // namespace fuzz
