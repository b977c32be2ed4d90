#include "core/generation/settings_checks.h"

namespace marlox {

namespace {
const QString kXCaption = QStringLiteral("Range Check Warning - X variable ...");
const QString kYCaption = QStringLiteral("Range Check Warning - Y variable ...");
} // namespace

std::vector<FailedCheck> failedChecks(const RunSettings &s)
{
    std::vector<FailedCheck> failed;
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

    error(s.r >= -1.0 && s.r <= 1.0,
          "The correlation must be between -1.0 and +1.0;  please re-specify", sgrid);
    error(s.Samplesize > 10, "The sample size must be > 10; please re-specify", sgrid);
    // The arrays of a larger sample would not fit a desktop's memory.
    error(s.Samplesize <= kLargestSampleSize,
          "The sample size must not exceed 10,000,000; please re-specify", sgrid);
    // Without a question after some resamples an unreachable tolerance would never end.
    error(s.iterations >= 1, "The number of iterations must be at least 1; please re-specify",
          sgrid);
    error(s.xsd != 0.0, "The X variable standard deviation is set to 0.0; please re-specify",
          xgrid);
    error(s.ysd != 0.0, "The Y variable standard deviation is set to 0.0; please re-specify",
          ygrid);
    error(s.xmin < s.xmax,
          "The maximum value set for the X-variable is equal to or smaller than the minimum value "
          "- please re-specify",
          xgrid);
    error(s.ymin < s.ymax,
          "The maximum value set for the Y-variable is equal to or smaller than the minimum value "
          "- please re-specify",
          ygrid);
    range(s.xmax > s.xmean, RangeWarning,
          "The X-axis variable mean exceeds or is equal to the maximum value bound, you must "
          "change it",
          xgrid);
    range(s.xmin < s.xmean, RangeWarning,
          "The X-axis variable mean is lower than or is equal to the minimum value bound, you "
          "must change it",
          xgrid);
    range(s.ymax > s.ymean, RangeWarning,
          "The Y-axis variable mean exceeds or is equal to the maximum value bound, you must "
          "change it",
          ygrid);
    range(s.ymin < s.ymean, RangeWarning,
          "The Y-axis variable mean is lower than or is equal to the minimum value bound, you "
          "must change it",
          ygrid);
    range(s.xsd < s.xmax - s.xmean, RangeQuestion,
          "The X-axis variable mean is quite near to the maximum value bound, do you want to "
          "change it?",
          xgrid);
    range(s.ysd < s.ymax - s.ymean, RangeQuestion,
          "The Y-axis variable mean is quite near to the maximum value bound, do you want to "
          "change it?",
          ygrid);
    range(s.xsd <= s.xmean - s.xmin, RangeQuestion,
          "The X-axis variable mean is quite near to the minimum value bound, do you want to "
          "change it?",
          xgrid);
    range(s.ysd <= s.ymean - s.ymin, RangeQuestion,
          "The Y-axis variable mean is quite near to the minimum value bound, do you want to "
          "change it?",
          ygrid);
    return failed;
}

} // namespace marlox
