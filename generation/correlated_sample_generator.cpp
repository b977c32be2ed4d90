/*
 * Draws bivariate normal cases with a requested correlation, rejects those outside the X and Y
 * bounds, and redraws the whole sample until the observed correlation is within 0.001 of the
 * target. Each pass fills indexes 1 to n of both arrays while accumulating five sums, from which
 * computeStatistics derives means, deviations and correlation. After every spec.iterations passes
 * without success the hooks ask whether to continue. The caller's SampleStatistics carries the
 * sums, statistics, pass counters and, once a sample is accepted, the observed minimum and maximum
 * of each axis.
 */
#include "generation/correlated_sample_generator.h"

#include "generation/round_half_even.h"
#include "generation/sum_statistics.h"
#include "kernel/random_deviates.h"

#include <cmath>

namespace marlox {

namespace {

// The test is strict: a gap of exactly 0.001 is not within tolerance.
constexpr double kTolerance = 0.001;

struct CaseDrawer
{
    double r;
    double rootFactor; // sqrt(1 - r^2), the same for every case
    double xmean, xsd, xmin, xmax;
    double ymean, ysd, ymin, ymax;
    bool xIntegers, yIntegers;

    // Draws until the case lies inside the bounds; false after kMaximumRedraws rejected draws.
    // The generator state stays in a local variable meanwhile, out of memory's way.
    bool draw(double &x, double &y) const
    {
        // The shared random_state is copied in and written back on both returns, so later draws
        // continue the same sequence.
        std::uint32_t state = random_state;
        for (long attempt = 0; attempt < kMaximumRedraws; ++attempt) {
            const double z1 = Random_Normal(state); // z1 is always drawn before z2
            const double z2 = Random_Normal(state);
            // Unit variance and correlation r with z1; for r = 0.6 this is 0.8 * z2 + 0.6 * z1.
            const double standardY = rootFactor * z2 + r * z1;
            x = axisValue(z1, xsd, xmean, xIntegers);
            y = axisValue(standardY, ysd, ymean, yIntegers);
            // Bounds are inclusive and tested after rounding, so an integer axis is checked on its
            // rounded value.
            if (xmin <= x && x <= xmax && ymin <= y && y <= ymax) {
                random_state = state;
                return true;
            }
        }
        // After the limit the state has still advanced by every rejected draw.
        random_state = state;
        return false;
    }
};

} // namespace

double axisValue(double standardScore, double sd, double mean, bool integers)
{
    const double value = standardScore * sd + mean;
    // For z = 1.25, sd = 2, mean = 10 the value is 12.5, which becomes 12 on an integer axis.
    return integers ? RoundHalfEven(value) : value;
}

bool withinTolerance(double r, double r_comp)
{
    return std::fabs(r - r_comp) < kTolerance;
}

QString resampleQuestion(int cnit, int iterations)
{
    // Lines are separated by carriage returns.
    return QString::number(cnit) +
           QStringLiteral(" resample iterations have already taken place.") + QLatin1Char('\r') +
           QStringLiteral("Do you want to continue for up to another <") +
           QString::number(iterations) + QStringLiteral("> resamples?") + QLatin1Char('\r') +
           QStringLiteral(
               "If you press No, the current sample will be accepted as the final solution.");
}

QString unreachableBoundsMessage()
{
    return QStringLiteral("No case could be drawn inside the X and Y bounds after 10,000,000 "
                          "attempts; please widen the minimum and maximum values");
}

void computeStatistics(int n, SampleStatistics &s)
{
    s.xn = n;
    const SumStatistics sums = StatisticsOfSums(s.xn, s.sv1, s.sv1sq, s.sv2, s.sv2sq, s.sxy);
    s.meanv1 = sums.meanx;
    s.meanv2 = sums.meany;
    s.sdv1 = sums.sdx;
    s.sdv2 = sums.sdy;
    s.r1 = sums.r1;
    s.r2 = sums.r2;
    s.r_comp = sums.r;
}

QString nonFiniteStatistic(const SampleStatistics &s)
{
    // All values must be finite; the order of the tests decides which statistic is named when
    // several fail.
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    if (!finite(s.meanv1))
        return QStringLiteral("X mean");
    if (!finite(s.sdv1))
        return QStringLiteral("X standard deviation");
    if (!finite(s.meanv2))
        return QStringLiteral("Y mean");
    if (!finite(s.sdv2))
        return QStringLiteral("Y standard deviation");
    if (!finite(s.r1, s.r2, s.r_comp))
        return QStringLiteral("correlation");
    return {};
}

QString nonFiniteStatisticMessage(const QString &statistic)
{
    return QStringLiteral("The %1 of the sample is not a finite number: the sums of its values "
                          "exceed the largest real number. Please re-specify smaller means, "
                          "standard deviations or bounds")
        .arg(statistic);
}

void computeObservedRanges(const Sample &sample, SampleStatistics &s)
{
    // Sentinels that any real case replaces; with no cases they are returned as they are.
    s.minvalx = 9999999999.0;
    s.minvaly = 9999999999.0;
    s.maxvalx = -9999999999.0;
    s.maxvaly = -9999999999.0;
    const int n = sample.size();
    for (int i = 1; i <= n; ++i) {
        const double x = sample.v1[i];
        const double y = sample.cv2[i];
        if (x > s.maxvalx)
            s.maxvalx = x;
        if (y > s.maxvaly)
            s.maxvaly = y;
        if (x < s.minvalx)
            s.minvalx = x;
        if (y < s.minvaly)
            s.minvaly = y;
    }
}

GenerationOutcome generateCorrelatedSample(const RunSettings &spec, Sample &sample,
                                           SampleStatistics &s, const GenerationHooks &hooks)
{
    const int n = spec.Samplesize;
    sample.resize(n);
    const CaseDrawer drawer{spec.r,           std::sqrt(1.0 - spec.r * spec.r),
                            spec.xmean,       spec.xsd,
                            spec.xmin,        spec.xmax,
                            spec.ymean,       spec.ysd,
                            spec.ymin,        spec.ymax,
                            spec.xIntegers(), spec.yIntegers()};
    double *const xs = sample.v1.data();
    double *const ys = sample.cv2.data();
    // nit counts passes since the last question; cnit counts all passes of the run and appears in
    // the question.
    s.nit = 0;
    s.cnit = 0;
    for (;;) {
        // The sums stay in local variables while the hook runs after each case.
        double sv1 = 0.0, sv1sq = 0.0, sv2 = 0.0, sv2sq = 0.0, sxy = 0.0;
        for (int i = 1; i <= n; ++i) {
            double x = 0.0;
            double y = 0.0;
            // An unreachable case ends the run mid-pass: the arrays are partly overwritten while s
            // keeps the sums of the previous pass.
            if (!drawer.draw(x, y))
                return GenerationOutcome::Unreachable;
            xs[i] = x;
            ys[i] = y;
            sv1 += x;
            sv1sq += x * x;
            sv2 += y;
            sv2sq += y * y;
            sxy += x * y;
            hooks.progress();
        }
        s.sv1 = sv1;
        s.sv1sq = sv1sq;
        s.sv2 = sv2;
        s.sv2sq = sv2sq;
        s.sxy = sxy;
        computeStatistics(n, s);
        // Tested before the tolerance, so a non-finite correlation is never accepted.
        if (!nonFiniteStatistic(s).isEmpty())
            return GenerationOutcome::NotFinite;
        hooks.progress();
        ++s.nit;
        ++s.cnit;
        if (withinTolerance(spec.r, s.r_comp))
            break;
        // With iterations = 50 the question comes after passes 50, 100 and so on, since nit is
        // reset after each Yes.
        if (s.nit == spec.iterations) {
            hooks.showProgress(false);
            if (!hooks.askToGoOn(resampleQuestion(s.cnit, spec.iterations)))
                break; // the current sample is accepted although it misses the tolerance
            s.nit = 0;
            hooks.showProgress(true);
            hooks.progress();
        }
    }
    // Reached on both ways of accepting: within tolerance, or a No to the question.
    computeObservedRanges(sample, s);
    return GenerationOutcome::Accepted;
}

} // namespace marlox
