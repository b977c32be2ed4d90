// Memory for the sample's arrays. New elements are left uninitialised: the generator writes
// every case before anything reads it, so a large sample is not zero-filled first. Arrays of
// megabytes go to 2 MB pages where the system offers them, so that first touching a fresh
// sample costs one page fault per 2 MB instead of one per 4 KB.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace marlox {

// Throws std::bad_alloc when the memory cannot be had; freeSampleMemory takes it back.
void *allocateSampleMemory(std::size_t bytes);
void freeSampleMemory(void *memory) noexcept;

template <typename T> struct SampleAllocator
{
    using value_type = T;

    SampleAllocator() = default;
    template <typename U> SampleAllocator(const SampleAllocator<U> &) noexcept {}

    T *allocate(std::size_t n) { return static_cast<T *>(allocateSampleMemory(n * sizeof(T))); }
    void deallocate(T *memory, std::size_t) noexcept { freeSampleMemory(memory); }

    // Default-initialises: no value for a double.
    template <typename U> void construct(U *place) noexcept
    {
        ::new (static_cast<void *>(place)) U;
    }
    template <typename U, typename... Args> void construct(U *place, Args &&...args)
    {
        ::new (static_cast<void *>(place)) U(std::forward<Args>(args)...);
    }

    template <typename U> bool operator==(const SampleAllocator<U> &) const noexcept
    {
        return true;
    }
};

} // namespace marlox
