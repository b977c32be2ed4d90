// The cut-score calculator: for the tests of the two-test comparison that take part, it turns the
// percentage of candidates to be selected by the test alone and by the criterion alone into the
// cuts that leave that share of a normal distribution above them, and writes them into the
// comparison grid's cut rows on "Autofill". The comparison's "Create Cut-Scores" opens it modally;
// the computations are in core/cutscore/cut_scores_from_percentages.h.
//
// Controls by object name: panel1 the window's panel, which drags the window; pname its heading;
// sgrid the percentages typed per test; Compute "Compute" (computeCuts); Label2 and cgrid
// the cuts computed; autofill "Autofill" (fillComparisonCuts).
#pragma once

#include "core/cutscore/cut_scores_from_percentages.h"
#include "ui/platform/working_dialog.h"

#include <memory>

namespace Ui {
class CutScoreCalculator;
}
class ComparisonPanel;
class DialogService;

class CutScoreCalculator : public WorkingDialog
{
    Q_OBJECT

public:
    // comparison: the comparison whose grid and test flags the calculator reads, and whose cut
    // rows it fills.
    CutScoreCalculator(ComparisonPanel &comparison, DialogService &dialogs,
                       QWidget *parent = nullptr);
    ~CutScoreCalculator() override;

    // bgrid rows 1 to 4 of each test, as the last showing that used the test read them.
    marlox::TestParamsTable testParams{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Each showing starts empty, with the columns and parameters of the tests in use.
    void startShowing();
    void computeCuts();
    void fillComparisonCuts();
    // Typing a percentage hides the cuts of the last "Compute".
    void hideResults();
    void moveWithMouse();
    void designGrids();
    std::array<bool, 2> testsInUse() const;
    void showResults(bool shown);

    std::unique_ptr<Ui::CutScoreCalculator> ui;
    ComparisonPanel &m_comparison;
    DialogService &m_dialogs;
};

// The calculator, created once at start after the About window.
