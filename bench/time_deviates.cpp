// Prints the least seconds, of `repeats` fills, that N standard normal deviates take through the
// block generator into one array (N and repeats from the command line), the array written once
// before the first clock starts, as numpy's out= array is; then the seconds of N randomNormal
// calls one at a time; and the sums of both, which keep the work from being optimised away.
#include "core/kernel/normal_deviate_blocks.h"
#include "core/kernel/random_deviates.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000L;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::vector<double> deviates(static_cast<std::size_t>(count));
    marlox::seedRandom();
    std::uint32_t state = marlox::randomState;
    double best = 1e300;
    for (int run = 0; run < repeats; ++run) {
        const auto start = std::chrono::steady_clock::now();
        marlox::fillNormalDeviates(state, deviates.data(), deviates.size());
        const std::chrono::duration<double> blocks = std::chrono::steady_clock::now() - start;
        best = std::min(best, blocks.count());
    }
    double blockSum = 0.0;
    for (double z : deviates)
        blockSum += z;

    const auto start = std::chrono::steady_clock::now();
    double sum = 0.0;
    for (long i = 0; i < count; ++i)
        sum += marlox::randomNormal();
    const std::chrono::duration<double> oneByOne = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %.6f %g %g\n", best, oneByOne.count(), blockSum, sum);
    return 0;
}
