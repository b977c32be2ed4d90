// Times the generation of one correlated sample (default settings, r = 0.5, N from the command
// line) and prints: seconds, samples drawn, the peak memory growth in bytes per case, and r.
#include "bare_generation.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    marlox::RunSettings spec;
    spec.Samplesize = argc > 1 ? std::atoi(argv[1]) : 1000000;
    spec.r = argc > 2 ? std::atof(argv[2]) : 0.5;
    const long before = bench::peakResidentKilobytes();
    const bench::BareGeneration run = bench::generateBare(spec);
    const double bytesPerCase =
        static_cast<double>(bench::peakResidentKilobytes() - before) * 1024.0 / spec.Samplesize;
    std::printf("%.6f %d %.1f %.6f\n", run.seconds, run.stats.cnit, bytesPerCase, run.stats.r_comp);
    return 0;
}
