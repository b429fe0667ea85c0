/*
 * Finds or makes the entry of an event, runs the callbacks of matching entries, and converts
 * entries to and from JSON. Entries sit behind pointers in one shared list, which may grow while
 * an event is being delivered.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Describe(TypeDescription& t) { t.Field("triggers", &EventTrigger::triggers); }
ENGINE_REGISTER(EventTrigger);

// With several entries for one event, the first is returned. The reference outlives growth of the
// list, because only the pointers move.
EventTriggerEntry& EventTrigger::Entry(EventTriggerType type) {
  for (auto& entry : triggers) {
    if (entry && entry->eventID == type) return *entry;
  }
  triggers.push_back(std::make_unique<EventTriggerEntry>());
  triggers.back()->eventID = type;
  return *triggers.back();
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
  // ExecuteEvents.h gathers the handlers before calling them, so an earlier handler may have
  // disabled this component since.
  if (!IsActiveAndEnabled()) return;
  // Entries may be added by a handler; walk by index.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i] && triggers[i]->eventID == type) triggers[i]->callback.Invoke(e);
  }
}

// Fills a local entry first, so `out` keeps its value on failure. "callback" is optional:
// {"eventID": 2} gives a PointerDown entry without calls.
bool FieldCodec<std::unique_ptr<EventTriggerEntry>>::Read(const Json& j,
                                                          std::unique_ptr<EventTriggerEntry>& out,
                                                          ReferenceResolver& r) {
  if (!j.is_object() || !j.contains("eventID") || !j["eventID"].is_number_integer()) return false;
  auto entry = std::make_unique<EventTriggerEntry>();
  entry->eventID = static_cast<EventTriggerType>(j["eventID"].get<int32_t>());
  if (auto c = j.find("callback");
      c != j.end() && !FieldCodec<UiEvent<PointerEventData&>>::Read(*c, entry->callback, r))
    return false;
  out = std::move(entry);
  return true;
}

Json FieldCodec<std::unique_ptr<EventTriggerEntry>>::Write(const std::unique_ptr<EventTriggerEntry>& entry,
                                                           ReferenceResolver& r) {
  if (!entry) return nullptr;
  return Json{{"eventID", static_cast<int32_t>(entry->eventID)},
              {"callback", FieldCodec<UiEvent<PointerEventData&>>::Write(entry->callback, r)}};
}

}  // namespace engine
