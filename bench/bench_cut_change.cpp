// What one change of a cut value costs at N = 10^6 (the X regression and the both-cuts
// regression, as typing into the X cut box runs them), beside the generation of one sample of
// the same size in the same run. Goal: a cut change costs at most 0.2 times one sample.
#include "bare_generation.h"
#include "cutscore/cut_consequences.h"

#include <QElapsedTimer>
#include <cstdio>

int main()
{
    marlox::RunSettings spec;
    spec.Samplesize = 1000000;
    spec.r = 0.5;
    const bench::BareGeneration run = bench::generateBare(spec);
    const double generation = run.secondsPerSample();
    const marlox::Sample &sample = run.sample;
    const marlox::SampleStatistics &stats = run.stats;

    QElapsedTimer timer;
    marlox::CutInputs inputs{sample.v1, sample.cv2, spec.Samplesize, stats, 0.0, 0.0};
    const double yCount = marlox::YCutRegression(inputs).count; // the Y cut stays where it is
    const int changes = 20;
    timer.start();
    for (int change = 0; change < changes; ++change) {
        inputs.xcut = -1.0 + 0.1 * change;
        const marlox::CutRegression x = marlox::XCutRegression(inputs);
        const marlox::AboveCutsSoFar soFar{x.count, yCount, x.aboveXt1.value_or(0.0),
                                           x.aboveXt2.value_or(0.0)};
        const marlox::CutRegression both = marlox::XYCutRegression(inputs, soFar);
        if (both.count < 0)
            return 1;
    }
    const double perChange = timer.nsecsElapsed() / 1e9 / changes;
    std::printf("one sample: %.4f s; one cut change: %.4f s; ratio %.3f (goal <= 0.2)\n",
                generation, perChange, perChange / generation);
    return 0;
}
