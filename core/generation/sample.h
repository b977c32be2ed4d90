// The generated sample: X values in v1, Y values in cv2. Each array has N + 1 elements and is used
// from index 1, so case i is element i. The second deviate of a case is scratch of the generator
// and is not kept, which saves a third of the memory of a large sample.
#pragma once

#include "core/generation/sample_allocator.h"

#include <cstddef>
#include <vector>

namespace marlox {

using SampleValues = std::vector<double, SampleAllocator<double>>;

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
