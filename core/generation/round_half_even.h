// The program's one rounding rule for turning a real into a whole number: to the nearest, a tie
// to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
#pragma once

#include <cmath>

namespace marlox {

// What std::nearbyint gives in the default rounding mode (round to nearest, ties to even), which
// the program never changes, without its library call: adding and taking away 2^52 leaves the
// nearest whole number of a smaller magnitude; larger magnitudes are whole already. The sign is
// kept, so -0.4 gives -0 as nearbyint does.
inline double roundHalfEven(double v)
{
    constexpr double kTwoTo52 = 0x1p52;
    const double magnitude = std::fabs(v);
    if (!(magnitude < kTwoTo52))
        return v;
    return std::copysign((magnitude + kTwoTo52) - kTwoTo52, v);
}

} // namespace marlox
