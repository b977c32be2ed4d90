// What the benchmarks compare against: one correlated sample generated with no window around it,
// and the process's peak memory.
#pragma once

#include "generation/correlated_sample_generator.h"
#include "kernel/random_deviates.h"

#include <QElapsedTimer>
#include <sys/resource.h>

namespace bench {

struct BareGeneration
{
    marlox::Sample sample;
    marlox::SampleStatistics stats;
    double seconds = 0.0;
    double secondsPerSample() const { return seconds / stats.cnit; }
};

// Generates from a fresh seed, answering Yes to every question.
inline BareGeneration generateBare(const marlox::RunSettings &settings)
{
    BareGeneration run;
    marlox::Seed_Random();
    const marlox::GenerationHooks hooks{[] {}, [](const QString &) { return true; }, [](bool) {},
                                        [](int) {}};
    QElapsedTimer timer;
    timer.start();
    marlox::generateCorrelatedSample(settings, run.sample, run.stats, hooks);
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

inline long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace bench
