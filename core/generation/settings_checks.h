// The checks "Compute" makes on the settings before it draws anything, in their fixed order,
// with the texts, dialog kinds and captions the user sees.
#pragma once

#include "core/generation/run_settings.h"

#include <QString>
#include <vector>

namespace marlox {

enum class CheckDialog {
    Error,         // the error dialog: caption "Error", one OK
    RangeWarning,  // system message box, error icon, OK
    RangeQuestion, // system message box, question icon, Yes and No; No passes the check
};

enum class SetupGrid { sgrid, xgrid, ygrid };

struct FailedCheck
{
    QString text;
    CheckDialog dialog;
    QString caption; // empty for the error dialog, which has its own caption
    SetupGrid focus;
};

inline constexpr int kLargestSampleSize = 10000000;

// Every check that the settings fail, in the order they are made. The caller stops at the
// first one unless it is a question answered No.
std::vector<FailedCheck> failedChecks(const RunSettings &spec);

} // namespace marlox
