// Times the generation of one correlated sample (default settings, r = 0.5, N from the
// command line) and prints: seconds, samples drawn, and the peak memory growth in bytes per case.
#include "generation/correlated_sample_generator.h"
#include "kernel/random_deviates.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

int main(int argc, char *argv[])
{
    marlox::RunSettings spec;
    spec.Samplesize = argc > 1 ? std::atoi(argv[1]) : 1000000;
    spec.r = argc > 2 ? std::atof(argv[2]) : 0.5;
    const long before = peakResidentKilobytes();
    marlox::Seed_Random();
    marlox::Sample sample;
    marlox::SampleStatistics stats;
    const marlox::GenerationHooks hooks{[] {}, [](const QString &) { return true; }, [](bool) {}};
    const auto start = std::chrono::steady_clock::now();
    marlox::generateCorrelatedSample(spec, sample, stats, hooks);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double bytesPerCase = (peakResidentKilobytes() - before) * 1024.0 / spec.Samplesize;
    std::printf("%.6f %d %.1f %.6f\n", elapsed.count(), stats.cnit, bytesPerCase, stats.r_comp);
    return 0;
}
