#include "core/generation/correlated_sample_generator.h"

#include "core/generation/sum_statistics.h"
#include "core/kernel/normal_deviate_blocks.h"
#include "core/kernel/random_deviates.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>
#include <limits>

namespace marlox {

namespace {

constexpr double kTolerance = 0.001;

// Cases tried per block: its deviates and kept cases stay in the first-level cache, and the
// progress hook runs often enough.
constexpr std::size_t kBlockCases = 512;

struct BlockBuffers
{
    double deviates[2 * kBlockCases];
    double xs[kBlockCases + kCaseBlockSlack];
    double ys[kBlockCases + kCaseBlockSlack];
};

struct RunningSums
{
    double sumX = 0.0, sumXSquared = 0.0, sumY = 0.0, sumYSquared = 0.0, sumXY = 0.0;
};

// The ends start beyond every value, so that the first case sets them, however large it is.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ObservedRanges
{
    double minX = kInfinity, minY = kInfinity;
    double maxX = -kInfinity, maxY = -kInfinity;
};

// Stores the kept cases of a block in the sample and adds them, in case order, to the sums and
// the observed ranges. X and Y ride in the two lanes of one register, each lane with its own
// sums, so the running values stay in registers; a lane's maximum keeps the old value unless the
// new one is greater, as the comparison case by case does.
// Kept out of line: inside the long generation loop the compiler would keep a running sum in
// memory.
[[gnu::noinline]] void addCases(const double *keptX, const double *keptY, std::size_t count,
                                double *xs, double *ys, RunningSums &sums, ObservedRanges &ranges)
{
    __m128d sum = _mm_setr_pd(sums.sumX, sums.sumY);
    __m128d sumOfSquares = _mm_setr_pd(sums.sumXSquared, sums.sumYSquared);
    double sumXY = sums.sumXY;
    __m128d lowest = _mm_setr_pd(ranges.minX, ranges.minY);
    __m128d highest = _mm_setr_pd(ranges.maxX, ranges.maxY);
    for (std::size_t j = 0; j < count; ++j) {
        const double x = keptX[j];
        const double y = keptY[j];
        xs[j] = x;
        ys[j] = y;
        const __m128d xy = _mm_setr_pd(x, y);
        sum = _mm_add_pd(sum, xy);
        sumOfSquares = _mm_add_pd(sumOfSquares, _mm_mul_pd(xy, xy));
        sumXY += x * y;
        highest = _mm_max_pd(xy, highest);
        lowest = _mm_min_pd(xy, lowest);
    }
    sums.sumX = _mm_cvtsd_f64(sum);
    sums.sumY = _mm_cvtsd_f64(_mm_unpackhi_pd(sum, sum));
    sums.sumXSquared = _mm_cvtsd_f64(sumOfSquares);
    sums.sumYSquared = _mm_cvtsd_f64(_mm_unpackhi_pd(sumOfSquares, sumOfSquares));
    sums.sumXY = sumXY;
    ranges.minX = _mm_cvtsd_f64(lowest);
    ranges.minY = _mm_cvtsd_f64(_mm_unpackhi_pd(lowest, lowest));
    ranges.maxX = _mm_cvtsd_f64(highest);
    ranges.maxY = _mm_cvtsd_f64(_mm_unpackhi_pd(highest, highest));
}

// True when every case of a run is a whole number so small that every partial sum of the five
// sums is a whole number below 2^52: each addition is then exact, and the sums come out the same
// to the last bit in whatever order the cases are added.
bool sumsExactInAnyOrder(const RunSettings &spec, int n)
{
    if (!spec.xIntegers() || !spec.yIntegers())
        return false;
    // Kept values lie inside the bounds.
    const double largest = std::max(
        {std::fabs(spec.xMin), std::fabs(spec.xMax), std::fabs(spec.yMin), std::fabs(spec.yMax)});
    const double largestTerm = std::max(largest, largest * largest);
    return largestTerm * std::max(n, 1) < 0x1p52;
}

// The first of `count` values equal to zero: 0 or -0, whichever came first.
double firstZero(const double *values, std::size_t count)
{
    for (std::size_t j = 0; j < count; ++j)
        if (values[j] == 0.0)
            return values[j];
    return 0.0;
}

// Moves a running extreme to a block's, as the case-by-case comparison would have: the first case
// that reaches the extreme value is kept. Equal values have equal bits except 0 and -0, so only a
// zero needs the block's first zero.
void keepLowest(double &lowest, double blockLowest, const double *values, std::size_t count)
{
    if (blockLowest < lowest)
        lowest = blockLowest == 0.0 ? firstZero(values, count) : blockLowest;
}

void keepHighest(double &highest, double blockHighest, const double *values, std::size_t count)
{
    if (blockHighest > highest)
        highest = blockHighest == 0.0 ? firstZero(values, count) : blockHighest;
}

// Two cases side by side in the lanes of a register: their sums, and their extremes by value
// (see keepLowest).
struct CasePairSums
{
    __m128d sumX = _mm_setzero_pd(), sumY = _mm_setzero_pd();
    __m128d sumXSquared = _mm_setzero_pd(), sumYSquared = _mm_setzero_pd();
    __m128d sumXY = _mm_setzero_pd();
    __m128d lowX = _mm_set1_pd(kInfinity), lowY = _mm_set1_pd(kInfinity);
    __m128d highX = _mm_set1_pd(-kInfinity), highY = _mm_set1_pd(-kInfinity);

    void add(__m128d x, __m128d y)
    {
        sumX = _mm_add_pd(sumX, x);
        sumY = _mm_add_pd(sumY, y);
        sumXSquared = _mm_add_pd(sumXSquared, _mm_mul_pd(x, x));
        sumYSquared = _mm_add_pd(sumYSquared, _mm_mul_pd(y, y));
        sumXY = _mm_add_pd(sumXY, _mm_mul_pd(x, y));
        lowX = _mm_min_pd(lowX, x);
        lowY = _mm_min_pd(lowY, y);
        highX = _mm_max_pd(highX, x);
        highY = _mm_max_pd(highY, y);
    }
};

double laneSum(__m128d v)
{
    return _mm_cvtsd_f64(v) + _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
}

double laneLowest(__m128d v)
{
    return _mm_cvtsd_f64(_mm_min_sd(v, _mm_unpackhi_pd(v, v)));
}

double laneHighest(__m128d v)
{
    return _mm_cvtsd_f64(_mm_max_sd(v, _mm_unpackhi_pd(v, v)));
}

// addCases for runs whose sums are exact in any order (sumsExactInAnyOrder): two cases at a time,
// each lane with sums of its own, so that no sum waits for the case before. The sample, the
// sums and the ranges are bit for bit those of addCases.
[[gnu::noinline]] void addWholeCases(const double *keptX, const double *keptY, std::size_t count,
                                     double *xs, double *ys, RunningSums &sums,
                                     ObservedRanges &ranges)
{
    CasePairSums lanes;
    std::size_t j = 0;
    for (; j + 2 <= count; j += 2) {
        const __m128d x = _mm_loadu_pd(keptX + j);
        const __m128d y = _mm_loadu_pd(keptY + j);
        _mm_storeu_pd(xs + j, x);
        _mm_storeu_pd(ys + j, y);
        lanes.add(x, y);
    }
    if (j < count) {
        // The last case in both lanes; the second lane's copy is taken out of the sums below.
        xs[j] = keptX[j];
        ys[j] = keptY[j];
        lanes.add(_mm_set1_pd(keptX[j]), _mm_set1_pd(keptY[j]));
    }
    const double lastX = j < count ? keptX[j] : 0.0;
    const double lastY = j < count ? keptY[j] : 0.0;
    sums.sumX += laneSum(lanes.sumX) - lastX;
    sums.sumY += laneSum(lanes.sumY) - lastY;
    sums.sumXSquared += laneSum(lanes.sumXSquared) - lastX * lastX;
    sums.sumYSquared += laneSum(lanes.sumYSquared) - lastY * lastY;
    sums.sumXY += laneSum(lanes.sumXY) - lastX * lastY;
    keepLowest(ranges.minX, laneLowest(lanes.lowX), keptX, count);
    keepLowest(ranges.minY, laneLowest(lanes.lowY), keptY, count);
    keepHighest(ranges.maxX, laneHighest(lanes.highX), keptX, count);
    keepHighest(ranges.maxY, laneHighest(lanes.highY), keptY, count);
}

} // namespace

bool withinTolerance(double r, double correlation)
{
    return std::fabs(r - correlation) < kTolerance;
}

QString resampleQuestion(int samplesInRun, int iterations)
{
    return QString::number(samplesInRun) +
           QStringLiteral(" resample iterations have already taken place.") + QLatin1Char('\r') +
           QStringLiteral("Do you want to continue for up to another <") +
           QString::number(iterations) + QStringLiteral("> resamples?") + QLatin1Char('\r') +
           QStringLiteral(
               "If you press No, the current sample will be accepted as the final solution.");
}

QString unreachableBoundsMessage()
{
    return QStringLiteral("No case could be drawn inside the X and Y bounds after 10,000,000 "
                          "attempts; please widen the minimum and maximum values");
}

void computeStatistics(int n, SampleStatistics &s)
{
    s.caseCount = n;
    const SumStatistics sums =
        statisticsOfSums(s.caseCount, s.sumX, s.sumXSquared, s.sumY, s.sumYSquared, s.sumXY);
    s.meanX = sums.meanX;
    s.meanY = sums.meanY;
    s.sdX = sums.sdX;
    s.sdY = sums.sdY;
    s.correlationNumerator = sums.correlationNumerator;
    s.denominatorSquared = sums.denominatorSquared;
    s.correlation = sums.r;
}

QString nonFiniteStatistic(const SampleStatistics &s)
{
    const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
    if (!finite(s.meanX))
        return QStringLiteral("X mean");
    if (!finite(s.sdX))
        return QStringLiteral("X standard deviation");
    if (!finite(s.meanY))
        return QStringLiteral("Y mean");
    if (!finite(s.sdY))
        return QStringLiteral("Y standard deviation");
    if (!finite(s.correlationNumerator, s.denominatorSquared, s.correlation))
        return QStringLiteral("correlation");
    return {};
}

QString nonFiniteStatisticMessage(const QString &statistic)
{
    return QStringLiteral("The %1 of the sample is not a finite number: the sums of its values "
                          "exceed the largest real number. Please re-specify smaller means, "
                          "standard deviations or bounds")
        .arg(statistic);
}

GenerationOutcome generateCorrelatedSample(const RunSettings &spec, Sample &sample,
                                           SampleStatistics &s, const GenerationHooks &hooks,
                                           std::optional<PairCounts> *pairs)
{
    const int n = spec.sampleSize;
    sample.resize(n);
    const std::size_t cases = n > 0 ? static_cast<std::size_t>(n) : 0;
    const CaseScaling scaling{spec.r,           std::sqrt(1.0 - spec.r * spec.r),
                              spec.xMean,       spec.xSd,
                              spec.xMin,        spec.xMax,
                              spec.yMean,       spec.ySd,
                              spec.yMin,        spec.yMax,
                              spec.xIntegers(), spec.yIntegers()};
    double *const xs = sample.xValues.data();
    double *const ys = sample.yValues.data();
    BlockBuffers block;
    const auto reportCases = [&hooks](std::size_t kept) {
        if (hooks.progressCases) {
            hooks.progressCases(static_cast<int>(kept));
            return;
        }
        for (std::size_t c = 0; c < kept; ++c)
            hooks.progress();
    };
    // Whole values inside the bounds lie between the whole numbers next to the bounds.
    PairGrid grid;
    if (pairs != nullptr && scaling.xIntegers && scaling.yIntegers)
        grid = PairGrid(std::ceil(spec.xMin), std::floor(spec.xMax), std::ceil(spec.yMin),
                        std::floor(spec.yMax), pairGridCellLimit(n));
    const bool exactSums = sumsExactInAnyOrder(spec, n);
    s.samplesSinceQuestion = 0;
    s.samplesInRun = 0;
    ObservedRanges ranges;
    for (;;) {
        RunningSums sums;
        ranges = ObservedRanges{};
        grid.clear();
        long failed = 0; // draws of the next case rejected so far
        for (std::size_t i = 1; i <= cases;) {
            // A block never goes past the last case or past the redraw limit, so the generator's
            // state ends exactly where drawing case by case would leave it.
            const std::size_t tried = std::min(
                {kBlockCases, cases + 1 - i, static_cast<std::size_t>(kMaximumRedraws - failed)});
            fillNormalDeviates(randomState, block.deviates, 2 * tried);
            const KeptCases kept = keepCases(scaling, block.deviates, tried, block.xs, block.ys);
            if (kept.count == 0) {
                failed += static_cast<long>(tried);
                if (failed == kMaximumRedraws)
                    return GenerationOutcome::Unreachable;
                continue;
            }
            failed = static_cast<long>(tried) - 1 - kept.lastKept;
            (exactSums ? addWholeCases : addCases)(block.xs, block.ys, kept.count, xs + i, ys + i,
                                                   sums, ranges);
            if (grid.usable())
                grid.add(block.xs, block.ys, kept.count);
            i += kept.count;
            reportCases(kept.count);
        }
        s.sumX = sums.sumX;
        s.sumXSquared = sums.sumXSquared;
        s.sumY = sums.sumY;
        s.sumYSquared = sums.sumYSquared;
        s.sumXY = sums.sumXY;
        computeStatistics(n, s);
        if (!nonFiniteStatistic(s).isEmpty())
            return GenerationOutcome::NotFinite;
        hooks.progress();
        ++s.samplesSinceQuestion;
        ++s.samplesInRun;
        if (withinTolerance(spec.r, s.correlation))
            break;
        if (s.samplesSinceQuestion == spec.iterations) {
            hooks.showProgress(false);
            if (!hooks.askToGoOn(resampleQuestion(s.samplesInRun, spec.iterations)))
                break; // the current sample is accepted although it misses the tolerance
            s.samplesSinceQuestion = 0;
            hooks.showProgress(true);
            hooks.progress();
        }
    }
    // The ranges of the accepted sample, found while its cases were added.
    s.minX = ranges.minX;
    s.minY = ranges.minY;
    s.maxX = ranges.maxX;
    s.maxY = ranges.maxY;
    if (pairs != nullptr)
        *pairs = grid.usable() ? std::optional(grid.pairs()) : std::nullopt;
    return GenerationOutcome::Accepted;
}

} // namespace marlox
