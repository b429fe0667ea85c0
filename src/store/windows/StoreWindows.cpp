/*
 * Opens a store window on one pack. The three public functions differ only in the part they look
 * for and in the wording of the error; a shared template finds the part, activates the window and
 * has the part fill itself.
 */
#include "store/windows/StoreWindows.h"

#include "engine/GameObject.h"
#include "platform/Services.h"
#include "store/windows/ItemBuying.h"
#include "store/windows/PackDetails.h"
#include "store/windows/PackDetailsStatic.h"

namespace store_windows {
namespace {
template <class W>
void OpenWindow(engine::GameObject* window, const std::string& packID, const char* what) {
  // A null window and one without the part end in the same error, before anything is activated.
  W* part = window ? window->GetComponent<W>() : nullptr;
  if (part == nullptr) {
    platform::Current().Log().Error(std::string("store tile ") + packID + ": no " + what + " window");
    return;
  }
  window->SetActive(true);
  part->FillInfo(packID);
}
}  // namespace

void OpenPackDetails(engine::GameObject* window, const std::string& packID) {
  OpenWindow<PackDetails>(window, packID, "pack details");
}
void OpenPackDetailsStatic(engine::GameObject* window, const std::string& packID) {
  OpenWindow<PackDetailsStatic>(window, packID, "fixed pack");
}
void OpenItemBuying(engine::GameObject* window, const std::string& packID) {
  OpenWindow<ItemBuying>(window, packID, "single-item");
}
}  // namespace store_windows
