/*
 * Works out which vector paths the processor can run and keeps the chosen one in a function-local
 * static. That static is set on first use from MARLOX_SIMD and the supported list. After that it
 * changes only through setActiveSimdPath, which refuses a path the processor lacks and leaves the
 * current one in place.
 */
#include "core/kernel/simd_path.h"

#include <cstdlib>
#include <cstring>

namespace marlox {

namespace {

bool supported(SimdPath path)
{
    switch (path) {
    case SimdPath::Baseline:
        return true;
    case SimdPath::Avx2:
        // The check includes the operating system's support for the wide registers.
        return __builtin_cpu_supports("avx2");
    case SimdPath::Avx512:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512dq");
    }
    return false;
}

SimdPath &currentPath()
{
    // Initialised once, on the first call of activeSimdPath or setActiveSimdPath; changing
    // MARLOX_SIMD after that has no effect until the program restarts.
    static SimdPath path = chooseSimdPath(std::getenv("MARLOX_SIMD"), supportedSimdPaths());
    return path;
}

} // namespace

std::vector<SimdPath> supportedSimdPaths()
{
    std::vector<SimdPath> paths;
    for (SimdPath path : {SimdPath::Baseline, SimdPath::Avx2, SimdPath::Avx512})
        if (supported(path))
            paths.push_back(path);
    return paths;
}

SimdPath activeSimdPath()
{
    return currentPath();
}

bool setActiveSimdPath(SimdPath path)
{
    if (!supported(path))
        return false;
    currentPath() = path;
    return true;
}

const char *simdPathName(SimdPath path)
{
    switch (path) {
    case SimdPath::Baseline:
        return "baseline";
    case SimdPath::Avx2:
        return "avx2";
    case SimdPath::Avx512:
        return "avx512";
    }
    return "";
}

SimdPath chooseSimdPath(const char *forced, const std::vector<SimdPath> &supported)
{
    if (forced != nullptr) {
        for (SimdPath path : supported)
            if (std::strcmp(forced, simdPathName(path)) == 0)
                return path;
    }
    // With no match the last supported path wins, and supportedSimdPaths lists them baseline
    // first: on a processor with AVX2 but not the full AVX-512 set, {Baseline, Avx2} gives Avx2,
    // and an unknown name such as "sse4" falls back the same way.
    return supported.empty() ? SimdPath::Baseline : supported.back();
}

} // namespace marlox
