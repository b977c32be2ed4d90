#include "core/generation/scatter_thinning.h"

#include "core/generation/round_half_even.h"

namespace marlox {

std::vector<int> thinnedCases(int N, int points)
{
    // No plot points at all would be a division by zero: read it like a negative number.
    double step = points > 0 ? static_cast<double>(N) / points : 1.0;
    if (step < 1.0)
        step = 1.0;
    std::vector<int> cases;
    // At most N / step positions, one more for the rounding of the quotient.
    cases.reserve(static_cast<std::size_t>(N / step) + 1);
    for (double cstep = step; cstep <= N; cstep += step)
        cases.push_back(static_cast<int>(roundHalfEven(cstep)));
    return cases;
}

} // namespace marlox
