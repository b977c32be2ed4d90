// What one change of a cut value costs at N = 10^6 (the X regression and the both-cuts
// regression, as typing into the X cut box runs them), beside one plain pass that sums both
// sample arrays, and beside the generation of one sample of the same size. Each time is the best
// of several, in processor time. Goals: a cut change costs at most three plain passes, and at
// most 0.2 times one sample.
#include "bare_generation.h"
#include "core/cutscore/cut_consequences.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The least time of `repeats` runs of `work`.
template <typename Work> double bestOf(int repeats, Work work)
{
    double best = 1e300;
    for (int run = 0; run < repeats; ++run) {
        const double start = threadSeconds();
        work(run);
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

} // namespace

int main()
{
    marlox::RunSettings spec;
    spec.Samplesize = 1000000;
    spec.r = 0.5;
    const bench::BareGeneration run = bench::generateBare(spec);
    const double generation = run.secondsPerSample();
    const marlox::Sample &sample = run.sample;
    const marlox::SampleStatistics &stats = run.stats;

    // Both arrays summed in case order, as the regressions add them up.
    volatile double keep = 0.0;
    const double plainPass = bestOf(20, [&](int) {
        double sumX = 0.0;
        double sumY = 0.0;
        for (int i = 1; i <= spec.Samplesize; ++i) {
            sumX += sample.v1[i];
            sumY += sample.cv2[i];
        }
        keep = sumX + sumY;
    });

    marlox::CutInputs inputs{sample.v1, sample.cv2, spec.Samplesize, stats, 0.0, 0.0};
    const double yCount = marlox::yCutRegression(inputs).count; // the Y cut stays where it is
    const double perChange = bestOf(20, [&](int change) {
        inputs.xcut = -1.0 + 0.1 * change;
        const marlox::CutRegression x = marlox::xCutRegression(inputs);
        const marlox::AboveCutsSoFar soFar{x.count, yCount, x.aboveXt1.value_or(0.0),
                                           x.aboveXt2.value_or(0.0)};
        const marlox::CutRegression both = marlox::xYCutRegression(inputs, soFar);
        keep = both.count;
    });
    std::printf("one sample: %.4f s; one plain pass over both arrays: %.5f s; one cut change: "
                "%.5f s\n",
                generation, plainPass, perChange);
    std::printf("cut change / plain pass %.2f (goal <= 3); cut change / sample %.3f (goal <= "
                "0.2)\n",
                perChange / plainPass, perChange / generation);
    std::printf("figures: cut_change_per_pass %.4f cut_change_per_sample %.4f\n",
                perChange / plainPass, perChange / generation);
    return 0;
}
