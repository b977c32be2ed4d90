/*
 * Gives expected shares above cuts under a bivariate normal model. The cuts are first standardised
 * to h and k with the sample's means and sds, and then turned into the shares above X, above Y and
 * above both.
 */
#include "core/cutscore/expected_shares.h"

#include "core/generation/round_half_even.h"
#include "core/kernel/normal_distribution.h"

#include <cmath>

namespace marlox {

ExpectedShares sharesAbove(double h, double k, double r)
{
    ExpectedShares shares;
    shares.pX = normalCdf(kPlusInfinity) - bivariateNormalCdf(h, kPlusInfinity, r);
    shares.pY = normalCdf(kPlusInfinity) - bivariateNormalCdf(kPlusInfinity, k, r);
    // Inclusion-exclusion: the share above both is 1 minus the share at or below h, minus the
    // share at or below k, plus the share at or below both.
    shares.pXY = 1.0 - normalCdf(h) - normalCdf(k) + bivariateNormalCdf(h, k, r);
    return shares;
}

std::optional<ExpectedShares> sampleSharesAbove(double xcut, double ycut,
                                                const SampleStatistics &stats)
{
    // Written as negations, so a NaN standard deviation also gives no shares.
    if (!(stats.sdX > 0.0) || !(stats.sdY > 0.0))
        return std::nullopt;
    const double h = (xcut - stats.meanX) / stats.sdX;
    const double k = (ycut - stats.meanY) / stats.sdY;
    // A standard deviation so small that the quotient overflows leaves no usable cut either.
    if (!std::isfinite(h) || !std::isfinite(k))
        return std::nullopt;
    return sharesAbove(h, k, stats.correlation);
}

long long expectedCount(int N, double share)
{
    // Rounds half to even: N = 200 and share 0.1575 give 31.5, which becomes 32.
    return static_cast<long long>(roundHalfEven(N * share));
}

} // namespace marlox
