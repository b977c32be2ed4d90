/*
 * Runs every check on the settings in a fixed order and collects each one that fails, so the
 * result keeps the order of the calls below. The checks come in groups: the run's own settings,
 * then each axis's standard deviation and bounds as errors, then whether each mean lies strictly
 * inside its bounds as warnings, then whether a mean sits within one standard deviation of a bound
 * as questions. Error entries leave the caption empty; range entries take the caption of their
 * axis.
 */
#include "core/generation/settings_checks.h"

namespace marlox {

namespace {
// Range entries pick between these two by focus: xgrid takes the X caption and every other grid
// the Y caption.
const QString kXCaption = QStringLiteral("Range Check Warning - X variable ...");
const QString kYCaption = QStringLiteral("Range Check Warning - Y variable ...");
} // namespace

std::vector<FailedCheck> failedChecks(const RunSettings &s)
{
    std::vector<FailedCheck> failed;
    // Captures the result by reference, so each failure is appended in call order; a passing check
    // adds nothing.
    const auto error = [&](bool passes, const char *text, SetupGrid focus) {
        if (!passes)
            failed.push_back({QString::fromUtf8(text), CheckDialog::Error, QString(), focus});
    };
    const auto range = [&](bool passes, CheckDialog dialog, const char *text, SetupGrid focus) {
        if (!passes)
            failed.push_back({QString::fromUtf8(text), dialog,
                              focus == SetupGrid::xgrid ? kXCaption : kYCaption, focus});
    };
    using enum SetupGrid;
    using enum CheckDialog;

    // A NaN correlation fails both comparisons and is reported as well.
    error(s.r >= -1.0 && s.r <= 1.0,
          "The correlation must be between -1.0 and +1.0;  please re-specify", sgrid);
    // Strictly greater: a sample of exactly 10 fails, 11 passes.
    error(s.sampleSize > 10, "The sample size must be > 10; please re-specify", sgrid);
    // The arrays of a larger sample would not fit a desktop's memory.
    error(s.sampleSize <= kLargestSampleSize,
          "The sample size must not exceed 10,000,000; please re-specify", sgrid);
    // Without a question after some resamples an unreachable tolerance would never end.
    error(s.iterations >= 1, "The number of iterations must be at least 1; please re-specify",
          sgrid);
    // Exact comparison: only a zero standard deviation fails here.
    error(s.xSd != 0.0, "The X variable standard deviation is set to 0.0; please re-specify",
          xgrid);
    error(s.ySd != 0.0, "The Y variable standard deviation is set to 0.0; please re-specify",
          ygrid);
    // Equal bounds fail too, e.g. minimum 5 and maximum 5.
    error(s.xMin < s.xMax,
          "The maximum value set for the X-variable is equal to or smaller than the minimum value "
          "- please re-specify",
          xgrid);
    error(s.yMin < s.yMax,
          "The maximum value set for the Y-variable is equal to or smaller than the minimum value "
          "- please re-specify",
          ygrid);
    // The mean must lie strictly inside its bounds: with xMin 0 and xMax 10, a mean of 10 fails
    // this check and a mean of 0 fails the one after it.
    range(s.xMax > s.xMean, RangeWarning,
          "The X-axis variable mean exceeds or is equal to the maximum value bound, you must "
          "change it",
          xgrid);
    range(s.xMin < s.xMean, RangeWarning,
          "The X-axis variable mean is lower than or is equal to the minimum value bound, you "
          "must change it",
          xgrid);
    range(s.yMax > s.yMean, RangeWarning,
          "The Y-axis variable mean exceeds or is equal to the maximum value bound, you must "
          "change it",
          ygrid);
    range(s.yMin < s.yMean, RangeWarning,
          "The Y-axis variable mean is lower than or is equal to the minimum value bound, you "
          "must change it",
          ygrid);
    // Near the maximum the test is strict: mean 8, maximum 10 and SD 2 give 2 < 2, false, so the
    // question is asked.
    range(s.xSd < s.xMax - s.xMean, RangeQuestion,
          "The X-axis variable mean is quite near to the maximum value bound, do you want to "
          "change it?",
          xgrid);
    range(s.ySd < s.yMax - s.yMean, RangeQuestion,
          "The Y-axis variable mean is quite near to the maximum value bound, do you want to "
          "change it?",
          ygrid);
    // Near the minimum the test uses <=: mean 2, minimum 0 and SD 2 pass here, where the same gap
    // fails at the maximum side.
    range(s.xSd <= s.xMean - s.xMin, RangeQuestion,
          "The X-axis variable mean is quite near to the minimum value bound, do you want to "
          "change it?",
          xgrid);
    range(s.ySd <= s.yMean - s.yMin, RangeQuestion,
          "The Y-axis variable mean is quite near to the minimum value bound, do you want to "
          "change it?",
          ygrid);
    // Empty when every check passes.
    return failed;
}

} // namespace marlox
