// Prints the seconds that N standard normal deviates take (N from the command line): first
// through the block generator into one array, as numpy fills one, then one randomNormal call at
// a time; and the sums of both, which also keep the work from being optimised away.
#include "core/kernel/normal_deviate_blocks.h"
#include "core/kernel/random_deviates.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000L;
    std::vector<double> deviates(static_cast<std::size_t>(count));
    marlox::seedRandom();
    std::uint32_t state = marlox::randomState;
    auto start = std::chrono::steady_clock::now();
    marlox::fillNormalDeviates(state, deviates.data(), deviates.size());
    const std::chrono::duration<double> blocks = std::chrono::steady_clock::now() - start;
    double blockSum = 0.0;
    for (double z : deviates)
        blockSum += z;

    start = std::chrono::steady_clock::now();
    double sum = 0.0;
    for (long i = 0; i < count; ++i)
        sum += marlox::randomNormal();
    const std::chrono::duration<double> oneByOne = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %.6f %g %g\n", blocks.count(), oneByOne.count(), blockSum, sum);
    return 0;
}
