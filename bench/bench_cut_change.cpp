// What one change of the X cut costs (one pass that sums the three subsets, then the X and the
// both-cuts regressions, as typing into the X cut box runs them), beside one plain pass that sums
// x, y, x^2, y^2 and xy with four independent accumulators each, so that its speed is set by the
// memory and the adder's throughput, not by one chain of dependent additions. For comparison
// also the subsets summed one pass each, as before, and checked to give the same sums.
//
// N = 10^6 and 10^7 (the sample of the default settings, r = 0.5). The rounds interleave the
// three kinds of work and each time is processor time of this thread, so that other processes on
// a busy machine do not count; the figures are the medians of the rounds' ratios, with their min
// and max. Goal: a cut change takes at most 1.5 plain passes. The cut change runs on the widest
// vector path the processor has; where that is AVX-512, the AVX2 path is measured too, at 10^6,
// for the processors without it.
#include "bare_generation.h"
#include "core/cutscore/cut_consequences.h"
#include "core/kernel/simd_path.h"
#include "tests/cutscore/one_subset_sums.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename Work> double timed(Work work)
{
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

struct Spread
{
    double min, median, max;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

volatile double keep = 0.0;

// Four accumulators per sum, cases 1 to N.
void plainPass(const double *x, const double *y, int n)
{
    double sx[4] = {}, sy[4] = {}, sxx[4] = {}, syy[4] = {}, sxy[4] = {};
    int i = 1;
    for (; i + 3 <= n; i += 4) {
        for (int k = 0; k < 4; ++k) {
            const double a = x[i + k];
            const double b = y[i + k];
            sx[k] += a;
            sy[k] += b;
            sxx[k] += a * a;
            syy[k] += b * b;
            sxy[k] += a * b;
        }
    }
    for (; i <= n; ++i) {
        sx[0] += x[i];
        sy[0] += y[i];
        sxx[0] += x[i] * x[i];
        syy[0] += y[i] * y[i];
        sxy[0] += x[i] * y[i];
    }
    double total = 0.0;
    for (int k = 0; k < 4; ++k)
        total += sx[k] + sy[k] + sxx[k] + syy[k] + sxy[k];
    keep = total;
}

bool sameSums(const marlox::SubsetSums &a, const marlox::SubsetSums &b)
{
    return a.n == b.n && a.sumX == b.sumX && a.sumXSquared == b.sumXSquared && a.sumY == b.sumY &&
           a.sumYSquared == b.sumYSquared && a.sumXY == b.sumXY && a.xAllEqual == b.xAllEqual;
}

// `suffix` tells the figures of a path other than the widest from the main ones.
void measure(int n, int rounds, const char *suffix = "")
{
    marlox::RunSettings spec;
    spec.sampleSize = n;
    spec.r = 0.5;
    const bench::BareGeneration run = bench::generateBare(spec);
    const marlox::Sample &sample = run.sample;
    marlox::CutInputs inputs{sample.xValues, sample.yValues, n, run.stats, 0.0, 0.0};

    std::vector<double> plain, change, before, changeRatio, beforeRatio;
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        inputs.xcut = -1.0 + 0.1 * (round % 20);
        plain.push_back(timed([&] { plainPass(sample.xValues.data(), sample.yValues.data(), n); }));
        marlox::SumsOfSubsets sums;
        change.push_back(timed([&] {
            sums = marlox::sumsOfSubsets(inputs);
            const marlox::CutRegression x = marlox::xCutRegression(inputs, sums);
            const marlox::AboveCutsSoFar soFar{x.count, sums.aboveY.n,
                                               x.observedShareAboveX.value_or(0.0),
                                               x.expectedShareAboveX.value_or(0.0)};
            keep = marlox::xYCutRegression(inputs, soFar, sums).count;
        }));
        marlox::SumsOfSubsets old;
        before.push_back(timed([&] {
            for (marlox::CutSubset subset :
                 {marlox::CutSubset::AboveX, marlox::CutSubset::AboveY, marlox::CutSubset::AboveXY})
                old.of(subset) = reference::sumsAboveOneSubset(
                    subset, sample.xValues, sample.yValues, n, inputs.xcut, inputs.ycut);
        }));
        same = same && sameSums(sums.aboveX, old.aboveX) && sameSums(sums.aboveY, old.aboveY) &&
               sameSums(sums.aboveXY, old.aboveXY);
        changeRatio.push_back(change.back() / plain.back());
        beforeRatio.push_back(before.back() / plain.back());
    }
    const Spread p = spreadOf(plain), c = spreadOf(change), b = spreadOf(before);
    const Spread cr = spreadOf(changeRatio), br = spreadOf(beforeRatio);
    std::printf("N = %d, %d interleaved rounds, %s path, processor time (min / median / max):\n", n,
                rounds, marlox::simdPathName(marlox::activeSimdPath()));
    std::printf("  plain pass, four accumulators:        %.5f / %.5f / %.5f s\n", p.min, p.median,
                p.max);
    std::printf("  cut change (one pass, two regressions): %.5f / %.5f / %.5f s\n", c.min, c.median,
                c.max);
    std::printf("  three subsets one pass each (before): %.5f / %.5f / %.5f s\n", b.min, b.median,
                b.max);
    std::printf("  cut change / plain pass %.2f / %.2f / %.2f (goal <= 1.5); before / plain pass "
                "%.2f / %.2f / %.2f; sums %s\n",
                cr.min, cr.median, cr.max, br.min, br.median, br.max,
                same ? "the same bit for bit" : "DIFFERENT");
    std::printf(
        "figures: cut_change_per_pass%s_%d %.4f before_per_pass%s_%d %.4f same_sums%s_%d %d\n",
        suffix, n, cr.median, suffix, n, br.median, suffix, n, same ? 1 : 0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    measure(1000000, rounds);
    measure(10000000, std::max(5, rounds / 3));
    if (marlox::activeSimdPath() == marlox::SimdPath::Avx512 &&
        marlox::setActiveSimdPath(marlox::SimdPath::Avx2))
        measure(1000000, rounds, "_avx2");
    return 0;
}
