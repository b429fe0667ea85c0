#pragma once
// What the store's tiles share: opening the window a tile names on the tile's pack.
#include <string>

namespace engine {
class GameObject;
}

namespace store_windows {
// Shows `window` and fills its random-pack, fixed-pack or single-item part for `packID`.
void OpenPackDetails(engine::GameObject* window, const std::string& packID);
void OpenPackDetailsStatic(engine::GameObject* window, const std::string& packID);
void OpenItemBuying(engine::GameObject* window, const std::string& packID);
}  // namespace store_windows
