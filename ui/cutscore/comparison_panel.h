// The two-test comparison of the page "Cut-Score Consequences": the grid bgrid, where each test
// column holds the means and standard deviations of the test and the criterion, the validity and
// two cuts (rows 1 to 7) above the expected selection outcomes (rows 8 to 12), and its three
// commands. The checks, messages and texts come from cutscore/two_test_comparison.h; here the
// cells are read, written and selected.
#pragma once

#include "core/cutscore/two_test_comparison.h"

#include <QWidget>
#include <memory>

namespace Ui {
class ComparisonPanel;
}
class StringGrid;

class ComparisonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ComparisonPanel(QWidget *parent = nullptr);
    ~ComparisonPanel() override;

    StringGrid *grid() const;
    // The cell that showing the page selects: the last result of Test 1.
    void selectResultCell();
    // "Autofill", the one command that reads the main window's setup grids.
    QWidget *autofillButton() const;

    // Which test columns the calculator uses; set by "Create Cut-Scores", even when it stops.
    bool t1sig = false;
    bool t2sig = false;

public slots:
    void AutofillClick();
    void bgrid_clear();
    void bgridCellsChanged();
    void CompareClick();
    void CreateCutClick();

private:
    void designGrid();
    void styleStartup();
    marlox::BgridInputs readInputs() const;
    void apply(const marlox::BgridOutcome &outcome);

    std::unique_ptr<Ui::ComparisonPanel> ui;
};
