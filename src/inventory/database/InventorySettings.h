#pragma once
// The inventory settings asset, as far as the game reads it: dialogs on or off, which input
// splits, uses or opens the context menu of a slot, and the phone's long-press and double-tap
// times (seconds).
#include "crafting/slots/InventoryActionInput.h"
#include "engine/FieldCodec.h"

namespace Velkin::Pallimor {

struct InventorySettings {
  using EventType = InventoryActionInput::EventType;
  using Gesture = InventoryActionInput::MobileUIActions;

  bool showConfirmationDialogWhenDroppingItem = false;
  bool useContextMenu = false;
  bool useUnstackClick = false;
  bool useUnstackDrag = false;
  bool useUnstackDialog = false;
  // On a desktop: shift and click splits, the right button uses; on a phone: a long press shows
  // the item's card, a double tap uses. Use answers the press: every quick release counts as a
  // second tap, so a use on release would fire on single taps.
  InventoryActionInput unstackKeys{EventType::OnPointerUp, engine::PointerButton::Left,
                                   engine::KeyCode::LeftShift, false, Gesture::LongTap};
  InventoryActionInput useItemKeys{EventType::OnPointerDown, engine::PointerButton::Right,
                                   engine::KeyCode::None, false, Gesture::DoubleTap};
  InventoryActionInput triggerContextMenuKeys{EventType::None, engine::PointerButton::Right,
                                              engine::KeyCode::None, false, Gesture::None};
  float mobileLongPressTime = 0.5f;
  float mobileDoubleTapTime = 0.3f;
};

}  // namespace Velkin::Pallimor

namespace engine {

template <>
struct FieldCodec<Velkin::Pallimor::InventorySettings> {
  static bool Read(const Json& j, Velkin::Pallimor::InventorySettings& out, ReferenceResolver& r) {
    return j.is_object() &&
           ReadRecordMember(j, "showConfirmationDialogWhenDroppingItem",
                            out.showConfirmationDialogWhenDroppingItem, r) &&
           ReadRecordMember(j, "useContextMenu", out.useContextMenu, r) &&
           ReadRecordMember(j, "useUnstackClick", out.useUnstackClick, r) &&
           ReadRecordMember(j, "useUnstackDrag", out.useUnstackDrag, r) &&
           ReadRecordMember(j, "useUnstackDialog", out.useUnstackDialog, r) &&
           ReadRecordMember(j, "unstackKeys", out.unstackKeys, r) &&
           ReadRecordMember(j, "useItemKeys", out.useItemKeys, r) &&
           ReadRecordMember(j, "triggerContextMenuKeys", out.triggerContextMenuKeys, r) &&
           ReadRecordMember(j, "mobileLongPressTime", out.mobileLongPressTime, r) &&
           ReadRecordMember(j, "mobileDoubleTapTime", out.mobileDoubleTapTime, r);
  }
  static Json Write(const Velkin::Pallimor::InventorySettings& s, ReferenceResolver& r) {
    using Input = FieldCodec<Velkin::Pallimor::InventoryActionInput>;
    return Json{{"showConfirmationDialogWhenDroppingItem", s.showConfirmationDialogWhenDroppingItem},
                {"useContextMenu", s.useContextMenu},
                {"useUnstackClick", s.useUnstackClick},
                {"useUnstackDrag", s.useUnstackDrag},
                {"useUnstackDialog", s.useUnstackDialog},
                {"unstackKeys", Input::Write(s.unstackKeys, r)},
                {"useItemKeys", Input::Write(s.useItemKeys, r)},
                {"triggerContextMenuKeys", Input::Write(s.triggerContextMenuKeys, r)},
                {"mobileLongPressTime", s.mobileLongPressTime},
                {"mobileDoubleTapTime", s.mobileDoubleTapTime}};
  }
};

}  // namespace engine
