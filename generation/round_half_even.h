// The program's one rounding rule for turning a real into a whole number: to the nearest, a tie
// to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
#pragma once

#include <cmath>

namespace marlox {

// std::nearbyint follows the current rounding mode, which the program never changes from the
// default round-to-nearest-even.
inline double RoundHalfEven(double v)
{
    return std::nearbyint(v);
}

} // namespace marlox
