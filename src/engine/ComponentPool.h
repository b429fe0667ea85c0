#pragma once
// Where components live: components of one size share chunks of memory and are handed out in
// creation order, so a step over one kind of component walks memory mostly in order.
//
// Under AddressSanitizer a freed place is poisoned until it is handed out again, so a read of a
// removed component after its memory went back is reported. A chunk goes back to the system once
// its last component is freed; at exit the pool lets go of chunks still in use, so components
// that were never freed show as leaks.
#include <cstddef>

namespace engine::detail {

void* AllocateComponent(std::size_t size);
void FreeComponent(void* memory, std::size_t size) noexcept;
// Components allocated and not yet freed, for tests and benchmarks.
std::size_t LiveComponents();

}  // namespace engine::detail
