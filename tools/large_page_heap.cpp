// chant-tool's operator new and operator delete: the ordinary heap, except while a
// LargePageHeap lives (see large_page_heap.h).
#include "tools/large_page_heap.h"

#include "model/address_sanitizer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__) && !defined(CHANT_ADDRESS_SANITIZER)
#define CHANT_TOOL_LARGE_PAGES 1
#include <sys/mman.h>
#endif

namespace chant::tool {

#if defined(CHANT_TOOL_LARGE_PAGES)

namespace {

constexpr qint64 kSmallestFile = 4 << 20;  // smaller files are read from the ordinary heap
constexpr std::size_t kLargePage = std::size_t(2) << 20;
constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr int kMostRegions = 8;

// The regions handed out so far; they stay mapped until the process ends, so that
// operator delete can always tell their blocks from the ordinary heap's.
struct Region {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
};
Region regions[kMostRegions];
std::atomic<int> regionCount{0};

// The region allocations come from while a heap lives, and the next free byte in it.
std::atomic<std::uintptr_t> next{0};
std::atomic<std::uintptr_t> limit{0};

bool inRegion(const void* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const int count = regionCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (address >= regions[i].begin.load(std::memory_order_relaxed) &&
            address < regions[i].end.load(std::memory_order_relaxed))
            return true;
    }
    return false;
}

// A block from the current region, or null when there is none or it is full.
void* fromRegion(std::size_t size) {
    if (limit.load(std::memory_order_relaxed) == 0)
        return nullptr;
    const std::size_t rounded = (size + kAlignment - 1) & ~(kAlignment - 1);
    const std::uintptr_t at = next.fetch_add(rounded, std::memory_order_relaxed);
    if (at + rounded > limit.load(std::memory_order_relaxed))
        return nullptr;  // full: the ordinary heap takes over
    return reinterpret_cast<void*>(at);
}

}  // namespace

LargePageHeap::LargePageHeap(qint64 fileBytes) {
    if (fileBytes < kSmallestFile || limit.load() != 0 || regionCount.load() >= kMostRegions)
        return;
    // Room for a store several times the file, reserved but not backed: only the pages
    // written to cost memory.
    const std::size_t reserve =
        (static_cast<std::size_t>(fileBytes) * 4 + 64 * kLargePage) & ~(kLargePage - 1);
    void* mapped = mmap(nullptr, reserve + kLargePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    const auto start = (reinterpret_cast<std::uintptr_t>(mapped) + kLargePage - 1) &
                       ~std::uintptr_t(kLargePage - 1);
    madvise(reinterpret_cast<void*>(start), reserve, MADV_HUGEPAGE);
    const int index = regionCount.load();
    regions[index].begin.store(reinterpret_cast<std::uintptr_t>(mapped));
    regions[index].end.store(reinterpret_cast<std::uintptr_t>(mapped) + reserve + kLargePage);
    regionCount.store(index + 1, std::memory_order_release);
    next.store(start);
    limit.store(start + reserve);
    opened_ = true;
}

LargePageHeap::~LargePageHeap() {
    if (opened_)
        limit.store(0);
}

bool LargePageHeap::isActive() { return limit.load() != 0; }

#else

LargePageHeap::LargePageHeap(qint64) {}
LargePageHeap::~LargePageHeap() = default;
bool LargePageHeap::isActive() { return false; }

#endif

}  // namespace chant::tool

#if defined(CHANT_TOOL_LARGE_PAGES)

void* operator new(std::size_t size) {
    if (void* block = chant::tool::fromRegion(size == 0 ? 1 : size))
        return block;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    if (p && !chant::tool::inRegion(p))
        std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

#endif
