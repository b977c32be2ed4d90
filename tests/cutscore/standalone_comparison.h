// A two-test comparison in a window of its own, wired as the program wires the main window's: it
// reads the setup grids of the fixture's main window, and "Create Cut-Scores" shows a calculator
// that works on it.
#pragma once

#include "main_window_fixture.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/cut_score_calculator.h"

namespace testing {

struct StandaloneComparison
{
    StandaloneComparison(MainWindow &window, DialogService &dialogs)
        : panel({*window.sgrid(), *window.xgrid(), *window.ygrid()}, dialogs),
          calculator(panel, dialogs, &window)
    {
        panel.setCalculator(&calculator);
    }

    ComparisonPanel panel;
    CutScoreCalculator calculator;
};

} // namespace testing
