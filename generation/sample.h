// The generated sample: X values in v1, Y values in cv2. Each array has N + 1 elements and is used
// from index 1, so case i is element i. The second deviate of a case is scratch of the generator
// and is not kept, which saves a third of the memory of a large sample.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace marlox {

// Leaves new elements uninitialised: the generator writes every case before anything reads it,
// so a large sample is not zero-filled first.
template <typename T> struct UninitialisedAllocator : std::allocator<T>
{
    template <typename U> struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U> UninitialisedAllocator(const UninitialisedAllocator<U> &) noexcept {}

    template <typename U> void construct(U *place) noexcept
    {
        ::new (static_cast<void *>(place)) U;
    }
    template <typename U, typename... Args> void construct(U *place, Args &&...args)
    {
        ::new (static_cast<void *>(place)) U(std::forward<Args>(args)...);
    }
};

using SampleValues = std::vector<double, UninitialisedAllocator<double>>;

struct Sample
{
    SampleValues v1;
    SampleValues cv2;

    int size() const { return v1.empty() ? 0 : static_cast<int>(v1.size()) - 1; }
    // New elements are uninitialised; element 0 is set to 0, as it is never a case.
    void resize(int n)
    {
        const auto elements = static_cast<std::size_t>(n) + 1;
        v1.resize(elements);
        cv2.resize(elements);
        if (!v1.empty()) {
            v1[0] = 0.0;
            cv2[0] = 0.0;
        }
    }
};

} // namespace marlox
