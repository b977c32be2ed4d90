// The cut-score calculator: for the tests of the two-test comparison that take part, it turns the
// percentage of candidates to be selected by the test alone and by the criterion alone into the
// cuts that leave that share of a normal distribution above them, and writes them into the
// comparison grid's cut rows on "Autofill". "Create Cut-Scores" opens it modally after handing
// over its comparison panel; the computations are in cutscore/cut_score_calculator.h.
#pragma once

#include "core/cutscore/cut_scores_from_percentages.h"
#include "ui/platform/working_dialog.h"

#include <memory>

namespace Ui {
class CutScoreCalculator;
}
class ComparisonPanel;

class CutScoreCalculator : public WorkingDialog
{
    Q_OBJECT

public:
    explicit CutScoreCalculator(QWidget *parent = nullptr);
    ~CutScoreCalculator() override;

    // The comparison whose grid and test flags the calculator reads, and whose cut rows it fills.
    void setComparison(ComparisonPanel *comparison);

    // bgrid rows 1 to 4 of each test, as the last showing that used the test read them.
    marlox::TestParamsTable testparams{};

public slots:
    void FormActivate();
    void ComputeClick();
    void autofillClick();
    void sgridEditChange();
    void panel1MouseDown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void designGrids();
    std::array<bool, 2> testsInUse() const;
    void showResults(bool shown);

    std::unique_ptr<Ui::CutScoreCalculator> ui;
    ComparisonPanel *m_comparison = nullptr;
};

// The calculator, created once at start after the About window.
extern CutScoreCalculator *Form7;
