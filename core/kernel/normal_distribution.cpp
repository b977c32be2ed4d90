/*
 * Evaluates the normal distribution functions from fixed coefficient tables. normalCdf uses a
 * rational polynomial or a continued fraction depending on |x|. The bivariate function is the
 * product of the two marginals plus a quadrature sum weighted by r. The inverse uses one rational
 * approximation for the centre and another, mirrored, for both tails. All polynomials go through
 * one Horner helper; no state is shared between calls.
 */
#include "core/kernel/normal_distribution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace marlox {

namespace {

// Horner's rule from the highest power down; every step is rounded to double.
template <std::size_t N> double horner(const std::array<double, N> &coefficients, double x)
{
    // coefficients[0] is the highest power, so an array of N values is a polynomial of degree N -
    // 1: kHartP has degree 6 and kHartQ degree 7.
    double value = coefficients[0];
    for (std::size_t i = 1; i < N; ++i)
        value = value * x + coefficients[i];
    return value;
}

constexpr std::array<double, 7> kHartP{0.0352624965998911, 0.700383064443688, 6.37396220353165,
                                       33.912866078383,    112.079291497871,  221.213596169931,
                                       220.206867912376};
constexpr std::array<double, 8> kHartQ{0.0883883476483184, 1.75566716318264, 16.064177579207,
                                       86.7807322029461,   296.564248779674, 637.333633378831,
                                       793.826512519948,   440.413735824752};
constexpr double kHartBranch = 7.07106781186547;
constexpr double kSqrtTwoPi = 2.506628274631;

struct GaussNode
{
    double x;
    double w;
};
// Gauss-Legendre nodes on [0, 1]; the weights are already divided by 2 pi.
constexpr std::array<GaussNode, 5> kGaussNodes{{{0.04691008, 0.018854042},
                                                {0.23076534, 0.038088059},
                                                {0.5, 0.0452707394},
                                                {0.76923466, 0.038088059},
                                                {0.95308992, 0.018854042}}};

constexpr std::array<double, 6> kAcklamA{-39.69683028665376, 220.9460984245205,  -275.9285104469687,
                                         138.3577518672690,  -30.66479806614716, 2.506628277459239};
constexpr std::array<double, 6> kAcklamB{-54.47609879822406, 161.5858368580409,  -155.6989798598866,
                                         66.80131188771972,  -13.28068155288572, 1.0};
constexpr std::array<double, 6> kAcklamC{-0.007784894002430293, -0.3223964580411365,
                                         -2.400758277161838,    -2.549732539343734,
                                         4.374664141464968,     2.938163982698783};
constexpr std::array<double, 5> kAcklamD{0.007784695709041462, 0.3224671290700398,
                                         2.445134137142996, 3.754408661907416, 1.0};
constexpr double kAcklamLow = 0.02425;
constexpr double kAcklamHigh = 0.97575;

} // namespace

double normalCdf(double x)
{
    const double b = std::fabs(x);
    double c = 0.0;
    // Beyond 37 c stays 0, so the result is exactly 0 or 1.
    if (b <= 37.0) {
        const double e = std::exp(-b * b / 2.0);
        // Below the branch point the lower tail is e times a ratio of polynomials in b; from it
        // on, a continued fraction is used instead.
        if (b < kHartBranch) {
            c = (e * horner(kHartP, b)) / horner(kHartQ, b);
        } else {
            // The continued fraction is evaluated from its innermost term outward, each line
            // wrapping one more level around b.
            double t = b + 0.65;
            t = b + 4.0 / t;
            t = b + 3.0 / t;
            t = b + 2.0 / t;
            t = b + 1.0 / t;
            c = e / t / kSqrtTwoPi;
        }
    }
    // c is the tail beyond |x|; symmetry gives 1 - c for positive x. With x = 40, c is 0 and the
    // result is 1.
    return x > 0.0 ? 1.0 - c : c;
}

double bivariateNormalCdf(double a, double b, double r)
{
    r = std::clamp(r, -1.0, 1.0);
    const double hs = (a * a + b * b) / 2.0;
    const double hk = a * b;
    double sum = 0.0;
    // With r = 0 the sum stays 0 and the result is exactly the product of the marginals: a = b = 0
    // gives 0.25.
    if (r != 0.0) {
        for (const GaussNode &node : kGaussNodes) {
            const double rs = r * node.x;
            // The largest node is 0.95308992, so even with r = 1, d is about 0.0916 and never
            // reaches 0.
            const double d = 1.0 - rs * rs;
            sum = sum + node.w * std::exp((rs * hk - hs) / d) / std::sqrt(d);
        }
    }
    return normalCdf(a) * normalCdf(b) + r * sum;
}

double inverseNormalCdf(double p)
{
    // NaN is returned before the comparisons, which would all be false for it.
    if (std::isnan(p))
        return p;
    if (p <= 0.0)
        return -std::numeric_limits<double>::infinity();
    if (p >= 1.0)
        return std::numeric_limits<double>::infinity();

    // The lower tail uses q = sqrt(-2 ln p); the upper tail mirrors it with 1 - p and a negated
    // result, and the centre takes [kAcklamLow, kAcklamHigh] inclusive.
    if (p < kAcklamLow) {
        const double q = std::sqrt(-2.0 * std::log(p));
        return horner(kAcklamC, q) / horner(kAcklamD, q);
    }
    if (p <= kAcklamHigh) {
        const double q = p - 0.5;
        const double s = q * q;
        // Odd in q: p = 0.5 gives q = 0 and exactly 0.
        return horner(kAcklamA, s) * q / horner(kAcklamB, s);
    }
    const double q = std::sqrt(-2.0 * std::log(1.0 - p));
    return -horner(kAcklamC, q) / horner(kAcklamD, q);
}

} // namespace marlox
