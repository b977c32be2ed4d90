/*
 * Works out the increment a run gives an axis, and chooses whether a run's graphs take the
 * observed range or what the axes dialog holds for that axis.
 */
#include "core/generation/axis_scaling.h"

#include "core/generation/round_half_even.h"

#include <algorithm>

namespace marlox {

double axisIncrement(double minval, double maxval, bool integers, int incrementCount)
{
    const double inc = (maxval - minval) / incrementCount;
    if (!integers)
        return inc;
    const double whole = roundHalfEven(inc);
    // Rounding can give 0 or -0; both equal 0.0. Example: range 0 to 4 gives 0.4, which rounds to
    // 0 and becomes 1.
    return whole == 0.0 ? 1.0 : whole;
}

RunAxis axisForRun(bool userHolds, double minval, double maxval, double inc, const AxisEdits &edits)
{
    if (!userHolds)
        return {minval, maxval, inc, true, false};
    // Only a strictly increasing held pair is kept. A held axis never takes the run's increment.
    if (edits.max > edits.min)
        return {edits.min, edits.max, edits.inc, false, false};
    const auto shown = [](double v) { return std::clamp(v, kAxisEditLowest, kAxisEditHighest); };
    return {shown(minval), shown(maxval), edits.inc, true, true};
}

} // namespace marlox
