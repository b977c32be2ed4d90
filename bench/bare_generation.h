// What the benchmarks compare against: one correlated sample generated with no window around it,
// and the process's peak memory.
#pragma once

#include "core/generation/correlated_sample_generator.h"
#include "core/kernel/random_deviates.h"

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

// Generates from the generator's current state, answering Yes to every question.
inline BareGeneration generateBareFromState(const marlox::RunSettings &settings)
{
    BareGeneration run;
    const marlox::GenerationHooks hooks{[] {}, [](const QString &) { return true; }, [](bool) {},
                                        [](int) {}};
    QElapsedTimer timer;
    timer.start();
    marlox::generateCorrelatedSample(settings, run.sample, run.stats, hooks);
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return run;
}

// Generates from a fresh seed.
inline BareGeneration generateBare(const marlox::RunSettings &settings)
{
    marlox::seedRandom();
    return generateBareFromState(settings);
}

inline long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace bench
