// Times the generation of one correlated sample and prints: seconds, samples drawn, the peak
// memory growth in bytes per case, and r. Arguments: N, r, the bounds in SDs either side of the
// mean, and "whole" for whole-number axes (mean 50, SD 10) instead of real ones (mean 0, SD 1).
// Bounds as narrow as 1.5 SD leave a correlation the resampling cannot reach: the run then stops
// after five samples, as a No to the question after five iterations does.
#include "bare_generation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    marlox::RunSettings spec;
    spec.sampleSize = argc > 1 ? std::atoi(argv[1]) : 1000000;
    spec.r = argc > 2 ? std::atof(argv[2]) : 0.5;
    const double bound = argc > 3 ? std::atof(argv[3]) : 8.0;
    const bool whole = argc > 4 && std::strcmp(argv[4], "whole") == 0;
    const bool capped = bound < 8.0;
    spec.iterations = capped ? 5 : 100000;
    const double mean = whole ? 50.0 : 0.0;
    const double sd = whole ? 10.0 : 1.0;
    spec.xMean = spec.yMean = mean;
    spec.xSd = spec.ySd = sd;
    spec.xMin = spec.yMin = mean - bound * sd;
    spec.xMax = spec.yMax = mean + bound * sd;
    if (whole)
        spec.xNumberKind = spec.yNumberKind = marlox::NumberKind::Integers;
    const long before = bench::peakResidentKilobytes();
    marlox::seedRandom();
    bench::BareGeneration run;
    const marlox::GenerationHooks hooks{[] {}, [capped](const QString &) { return !capped; },
                                        [](bool) {}, [](int) {}};
    QElapsedTimer timer;
    timer.start();
    marlox::generateCorrelatedSample(spec, run.sample, run.stats, hooks);
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double bytesPerCase =
        static_cast<double>(bench::peakResidentKilobytes() - before) * 1024.0 / spec.sampleSize;
    std::printf("%.6f %d %.1f %.6f\n", run.seconds, run.stats.samplesInRun, bytesPerCase,
                run.stats.correlation);
    return 0;
}
