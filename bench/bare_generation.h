// What the benchmarks compare against: one correlated sample generated with no window around it,
// and the process's peak memory.
#pragma once

#include "core/generation/correlated_sample_generator.h"
#include "core/kernel/random_deviates.h"

#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

struct BareGeneration
{
    marlox::Sample sample;
    marlox::SampleStatistics stats;
    double seconds = 0.0;
    double secondsPerSample() const { return seconds / stats.samplesInRun; }
};

// Generates from the generator's current state, answering Yes to every question, into `arrays`
// (the arrays of an earlier sample of the same size are drawn into again, as the window does).
inline BareGeneration generateBareFromState(const marlox::RunSettings &settings,
                                            marlox::Sample arrays = {})
{
    BareGeneration run;
    run.sample = std::move(arrays);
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

// The process's resident memory now, in bytes.
inline double residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

} // namespace bench
