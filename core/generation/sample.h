// The generated sample: X values in xValues, Y values in yValues. Each array has N + 1 elements and
// is used from index 1, so case i is element i. The second deviate of a case is scratch of the
// generator and is not kept, which saves a third of the memory of a large sample.
#pragma once

#include "core/generation/sample_allocator.h"

#include <cstddef>
#include <vector>

namespace marlox {

using SampleValues = std::vector<double, SampleAllocator<double>>;

struct Sample
{
    SampleValues xValues; // v1
    SampleValues yValues; // cv2

    int size() const { return xValues.empty() ? 0 : static_cast<int>(xValues.size()) - 1; }
    // New elements are uninitialised; element 0 is set to 0, as it is never a case.
    void resize(int n)
    {
        const auto elements = static_cast<std::size_t>(n) + 1;
        xValues.resize(elements);
        yValues.resize(elements);
        if (!xValues.empty()) {
            xValues[0] = 0.0;
            yValues[0] = 0.0;
        }
    }
};

} // namespace marlox
