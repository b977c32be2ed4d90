// Draws N cases from a bivariate normal distribution with correlation r, rescaled to the
// specified means and standard deviations, rounded on "Integers" axes and redrawn case by case
// until they lie inside the bounds; the whole sample is drawn again until its correlation is
// within 0.001 of r, asking every `iterations` samples whether to go on.
#pragma once

#include "core/generation/case_blocks.h"
#include "core/generation/pair_grid.h"
#include "core/generation/run_settings.h"
#include "core/generation/sample.h"
#include "core/generation/sample_statistics.h"

#include <QString>
#include <functional>
#include <optional>

namespace marlox {

// What the generator needs of the window around it.
struct GenerationHooks
{
    std::function<void()> progress;                         // after every case and every sample
    std::function<bool(const QString &question)> askToGoOn; // true: Yes
    std::function<void(bool shown)> showProgress;           // the indicator, hidden while asking
    // Cases are made in blocks of a few hundred. When set, this runs once after each block that
    // kept cases, with their number, in place of `progress` after each of them.
    std::function<void(int cases)> progressCases = {};
};

enum class GenerationOutcome {
    Accepted,    // the sample met the tolerance or the user accepted it
    Unreachable, // no case could be drawn inside the bounds
    NotFinite,   // a statistic of a sample overflowed; nothing was asked about that sample
};

inline constexpr long kMaximumRedraws = 10000000;

// True when a sample's correlation is close enough to the required one.
bool withinTolerance(double r, double correlation);

// The question asked after every `iterations` samples that miss the tolerance.
QString resampleQuestion(int samplesInRun, int iterations);

// The error that ends a run when no case can be drawn inside the bounds.
QString unreachableBoundsMessage();

// Generates into `sample` (resized to N + 1) and fills `stats`, counters and observed ranges
// included. The uniform generator must have been seeded. On Unreachable the sample is partly
// written and the statistics are those of the last completed sample; on NotFinite they are those
// of the sample that overflowed. The sample, the statistics and the generator's state afterwards
// are exactly those of drawing case by case with randomNormal.
// With `pairs` given and two whole-number axes whose bounds span a small enough grid, the
// distinct (X, Y) pairs of the accepted sample are counted while it is drawn, for the bubble
// table; otherwise *pairs is left empty.
GenerationOutcome generateCorrelatedSample(const RunSettings &spec, Sample &sample,
                                           SampleStatistics &stats, const GenerationHooks &hooks,
                                           std::optional<PairCounts> *pairs = nullptr);

// The statistics of the sums of N cases (steps shared by every sample).
void computeStatistics(int n, SampleStatistics &stats);

// The first statistic of a sample that is not a finite number ("X mean", "X standard deviation",
// "Y mean", "Y standard deviation" or "correlation"); empty when every one is finite. An
// overflowing product of the sums of squares counts against the correlation, which would
// otherwise read as 0.
QString nonFiniteStatistic(const SampleStatistics &stats);

// The error that ends a run whose sample has such a statistic.
QString nonFiniteStatisticMessage(const QString &statistic);

} // namespace marlox
