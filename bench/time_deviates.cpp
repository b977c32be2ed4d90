// Prints the seconds that N standard normal deviates take (N from the command line), and their
// sum so that the work cannot be optimised away.
#include "kernel/random_deviates.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000L;
    marlox::Seed_Random();
    const auto start = std::chrono::steady_clock::now();
    double sum = 0.0;
    for (long i = 0; i < count; ++i)
        sum += marlox::Random_Normal();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %g\n", elapsed.count(), sum);
    return 0;
}
