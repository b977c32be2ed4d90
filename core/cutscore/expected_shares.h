// Normal-theory shares of a bivariate normal population above a cut on X, above a cut on Y and
// above both, shared by the consequences table and the two-test comparison. The cuts come
// standardised; 10 stands for plus infinity as the distribution functions expect.
#pragma once

#include "core/generation/sample_statistics.h"

#include <optional>

namespace marlox {

struct ExpectedShares
{
    double pX = 0.0;  // P(X > h)
    double pY = 0.0;  // P(Y > k)
    double pXY = 0.0; // P(X > h, Y > k)
};

// pX = normalCdf(10) - bivariateNormalCdf(h, 10, r), pY = normalCdf(10) - bivariateNormalCdf(10, k,
// r), pXY = 1 - normalCdf(h) - normalCdf(k) + bivariateNormalCdf(h, k, r), each evaluated left to
// right.
ExpectedShares sharesAbove(double h, double k, double r);

// The shares of the sample's own normal model: h and k standardised by the whole sample's means
// and standard deviations, r = correlation. Absent when sdX or sdY is not positive (or a cut
// standardised by it is not finite), where a standardised cut does not exist.
std::optional<ExpectedShares> sampleSharesAbove(double xcut, double ycut,
                                                const SampleStatistics &stats);

// The expected number of cases, N x share rounded to the nearest whole number, a tie to even.
long long expectedCount(int N, double share);

} // namespace marlox
