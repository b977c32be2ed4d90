/*
 * Hands out and takes back raw memory for the sample arrays: blocks of 2 MB or more come aligned
 * to 2 MB and advised toward huge pages, smaller ones come from malloc, and a failure throws
 * std::bad_alloc.
 */
#include "core/generation/sample_allocator.h"

#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace marlox {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void *allocateSampleMemory(std::size_t bytes)
{
    if (bytes > std::numeric_limits<std::size_t>::max() - kHugePage)
        throw std::bad_alloc();
    void *memory = nullptr;
    if (bytes >= kHugePage) {
        // aligned_alloc needs a size that is a multiple of the alignment, so 3 MB becomes 4 MB.
        const std::size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
        memory = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
        // Only advice: where the system says no, the memory comes in ordinary pages.
        if (memory != nullptr)
            madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    } else {
        memory = std::malloc(bytes == 0 ? 1 : bytes);
    }
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void freeSampleMemory(void *memory) noexcept
{
    std::free(memory);
}

} // namespace marlox
