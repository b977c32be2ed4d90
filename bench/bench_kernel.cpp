// Throughput of the kernel: deviates, the normal and the bivariate normal distribution functions.
#include "core/kernel/normal_distribution.h"
#include "core/kernel/random_deviates.h"

#include <benchmark/benchmark.h>

using namespace marlox;

// Times the kernel's normal deviate generator and its normal and bivariate normal distribution
// functions, each reported by Google Benchmark as calls per second.
static void BM_RandomNormal(benchmark::State &state)
{
    // Same generator state at every start, so each run times the same deviates.
    randomState = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(randomNormal());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomNormal);

static void BM_Cumnorm(benchmark::State &state)
{
    double x = -4.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(normalCdf(x));
        // Arguments step by 0.001 and wrap from above 8 to -8, covering both tails.
        x = x > 8.0 ? -8.0 : x + 0.001;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Cumnorm);

static void BM_Bivarcumnorm(benchmark::State &state)
{
    double a = -3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bivariateNormalCdf(a, 0.5, 0.6));
        a = a > 3.0 ? -3.0 : a + 0.001;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Bivarcumnorm);
