#include "engine/ComponentPool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VORLANE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLANE_POOL_ASAN 1
#endif
#endif

#ifdef VORLANE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define VORLANE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VORLANE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VORLANE_POISON(p, n) ((void)(p), (void)(n))
#define VORLANE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;  // a power of two: a place finds its chunk by masking
constexpr std::size_t kHeaderBytes = 8192;
// The alignment operator new owes; any coarser would leave gaps between small components, and a
// step over them would read more memory than they fill.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 2048;  // larger components come from the system one by one
constexpr std::size_t kClasses = kLargest / kGranule;
constexpr std::size_t kMostSlots = (kChunkBytes - kHeaderBytes) / kGranule;

struct Chunk {
  Chunk* next = nullptr;  // among the chunks of its size with free places
  Chunk* prev = nullptr;
  uint32_t size_class = 0;
  uint32_t slot_bytes = 0;
  uint32_t slots = 0;
  uint32_t used = 0;
  uint32_t free_count = 0;
  bool listed = false;
  // Free places, the next one to hand out last, so a fresh chunk hands them out in address order.
  std::array<uint16_t, kMostSlots> free_slots{};

  char* Slot(uint32_t index) { return reinterpret_cast<char*>(this) + kHeaderBytes + index * slot_bytes; }
};
static_assert(sizeof(Chunk) <= kHeaderBytes);

struct SizeClass {
  Chunk* partial = nullptr;  // chunks with free places, the most recently freed into first
};

struct PoolState {
  std::mutex mutex;
  std::array<SizeClass, kClasses> classes{};
  std::size_t live = 0;
  bool forgotten = false;  // at exit: chunks still used are left to the leak checker
};

void Link(SizeClass& c, Chunk* chunk) {
  chunk->prev = nullptr;
  chunk->next = c.partial;
  if (c.partial != nullptr) c.partial->prev = chunk;
  c.partial = chunk;
  chunk->listed = true;
}

void Unlink(SizeClass& c, Chunk* chunk) {
  if (chunk->prev != nullptr) chunk->prev->next = chunk->next;
  else c.partial = chunk->next;
  if (chunk->next != nullptr) chunk->next->prev = chunk->prev;
  chunk->next = chunk->prev = nullptr;
  chunk->listed = false;
}

PoolState& State();

void ForgetAtExit() {
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  state.forgotten = true;
  for (SizeClass& c : state.classes) {
    // Chunks without a live component go back; the others are dropped from every list, so
    // nothing but their components points at them.
    for (Chunk* chunk = c.partial; chunk != nullptr;) {
      Chunk* next = chunk->next;
      chunk->next = chunk->prev = nullptr;
      chunk->listed = false;
      if (chunk->used == 0) std::free(chunk);
      chunk = next;
    }
    c.partial = nullptr;
  }
}

PoolState& State() {
  // Never destroyed: components freed by other objects' destructors at exit still find it.
  alignas(PoolState) static unsigned char storage[sizeof(PoolState)];
  static PoolState* state = [] {
    auto* made = ::new (storage) PoolState();
    std::atexit(ForgetAtExit);
    return made;
  }();
  return *state;
}

Chunk* NewChunk(uint32_t sizeClass) {
  void* memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
  if (memory == nullptr) throw std::bad_alloc();
  auto* chunk = ::new (memory) Chunk();
  chunk->size_class = sizeClass;
  chunk->slot_bytes = static_cast<uint32_t>((sizeClass + 1) * kGranule);
  chunk->slots = static_cast<uint32_t>((kChunkBytes - kHeaderBytes) / chunk->slot_bytes);
  chunk->free_count = chunk->slots;
  for (uint32_t i = 0; i < chunk->slots; ++i)
    chunk->free_slots[i] = static_cast<uint16_t>(chunk->slots - 1 - i);
  VORLANE_POISON(chunk->Slot(0), static_cast<std::size_t>(chunk->slots) * chunk->slot_bytes);
  return chunk;
}

}  // namespace

void* AllocateComponent(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  const auto size_class = static_cast<uint32_t>((size - 1) / kGranule);
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  SizeClass& c = state.classes[size_class];
  Chunk* chunk = c.partial;
  if (chunk == nullptr) {
    chunk = NewChunk(size_class);
    if (!state.forgotten) Link(c, chunk);
  }
  const uint16_t index = chunk->free_slots[--chunk->free_count];
  ++chunk->used;
  if (chunk->free_count == 0 && chunk->listed) Unlink(c, chunk);
  ++state.live;
  char* place = chunk->Slot(index);
  VORLANE_UNPOISON(place, size);
  return place;
}

void FreeComponent(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(memory);
    return;
  }
  auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(memory) & ~(kChunkBytes - 1));
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  SizeClass& c = state.classes[chunk->size_class];
  const auto index = static_cast<uint32_t>((static_cast<char*>(memory) - chunk->Slot(0)) / chunk->slot_bytes);
  VORLANE_POISON(chunk->Slot(index), chunk->slot_bytes);
  chunk->free_slots[chunk->free_count++] = static_cast<uint16_t>(index);
  --chunk->used;
  --state.live;
  if (chunk->used == 0) {
    // An empty chunk goes back unless it is the only one with room, which saves a new chunk on
    // a scene that creates and removes one object again and again.
    if (chunk->listed && (c.partial != chunk || chunk->next != nullptr)) Unlink(c, chunk);
    if (!chunk->listed) {
      VORLANE_UNPOISON(chunk, kChunkBytes);
      chunk->~Chunk();
      std::free(chunk);
    }
    return;
  }
  if (!chunk->listed && !state.forgotten) Link(c, chunk);
}

std::size_t LiveComponents() {
  PoolState& state = State();
  std::lock_guard lock(state.mutex);
  return state.live;
}

}  // namespace engine::detail
