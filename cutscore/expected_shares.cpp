/*
 * Turns cut scores into the shares of a bivariate normal population expected above them, and those
 * shares into whole case counts, with the cuts standardized by the sample's means and standard
 * deviations and its observed correlation.
 */
#include "cutscore/expected_shares.h"

#include "generation/round_half_even.h"
#include "kernel/normal_distribution.h"

#include <cmath>

namespace marlox {

ExpectedShares SharesAbove(double h, double k, double r)
{
    ExpectedShares shares;
    shares.pX = Cumnorm(kPlusInfinity) - Bivarcumnorm(h, kPlusInfinity, r);
    shares.pY = Cumnorm(kPlusInfinity) - Bivarcumnorm(kPlusInfinity, k, r);
    // Share above both cuts by inclusion–exclusion: everything, less the mass below each cut, plus
    // the mass below both, which was taken away twice.
    shares.pXY = 1.0 - Cumnorm(h) - Cumnorm(k) + Bivarcumnorm(h, k, r);
    return shares;
}

std::optional<ExpectedShares> SampleSharesAbove(double xcut, double ycut,
                                                const SampleStatistics &stats)
{
    // Written as negated comparisons so that a NaN deviation is rejected as well as a zero or
    // negative one.
    if (!(stats.sdv1 > 0.0) || !(stats.sdv2 > 0.0))
        return std::nullopt;
    const double h = (xcut - stats.meanv1) / stats.sdv1;
    const double k = (ycut - stats.meanv2) / stats.sdv2;
    // A standard deviation so small that the quotient overflows leaves no usable cut either.
    if (!std::isfinite(h) || !std::isfinite(k))
        return std::nullopt;
    return SharesAbove(h, k, stats.r_comp);
}

long long ExpectedCount(int N, double share)
{
    // N * share is done in double and rounded half to even, so 10 * 0.25 = 2.5 gives 2.
    return static_cast<long long>(RoundHalfEven(N * share));
}

} // namespace marlox
