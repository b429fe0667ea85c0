#pragma once
// Takes one pointer out of a list of pointers, searching from the back: the object created last
// or the child freed last is found at once, where a search from the front (or std::erase, which
// always walks the whole list) makes loading or freeing many siblings quadratic.
#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

template <class T>
void Unlink(std::vector<T*>& list, const T* item) {
  auto found = std::find(list.rbegin(), list.rend(), item);
  if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace engine
