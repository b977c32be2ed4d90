// The two-test comparison of the page "Cut-Score Consequences": the grid bgrid, where each test
// column holds the means and standard deviations of the test and the criterion, the validity and
// two cuts (rows 1 to 7) above the expected selection outcomes (rows 8 to 12), and its three
// commands. The checks, messages and texts come from core/cutscore/two_test_comparison.h; here the
// cells are read, written and selected.
//
// Controls: bgrid, Compare, Autofill, CreateCut, Label16.
#pragma once

#include "core/cutscore/two_test_comparison.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class ComparisonPanel;
}
class DialogService;
class QDialog;
class StringGrid;

class ComparisonPanel : public QWidget
{
    Q_OBJECT

public:
    // The setup grids whose values "Autofill" copies, as they show them.
    struct SetupGrids
    {
        const StringGrid &settings; // sgrid: the required correlation
        const StringGrid &x;        // xgrid: mean and standard deviation of X
        const StringGrid &y;        // ygrid: those of Y
    };

    ComparisonPanel(const SetupGrids &setup, DialogService &dialogs, QWidget *parent = nullptr);
    ~ComparisonPanel() override;

    // The calculator that "Create Cut-Scores" shows; set once when the program's windows exist.
    void setCalculator(QDialog *calculator);

    StringGrid *grid() const;
    // The cell that showing the page selects: the last result of Test 1.
    void selectResultCell();
    // "Autofill", the one command that reads the main window's setup grids.
    QWidget *autofillButton() const;

    // Which test columns the calculator uses; set by "Create Cut-Scores", even when it stops
    // (t1sig, t2sig).
    bool usesTest1() const { return m_usesTest1; }
    bool usesTest2() const { return m_usesTest2; }

    // Both test columns emptied, inputs and results.
    void clearTests();

private:
    void autofill();
    void clearResults();
    void compare();
    void createCutScores();
    void designGrid();
    void styleStartup();
    marlox::BgridInputs readInputs() const;
    void apply(const marlox::BgridOutcome &outcome);

    std::unique_ptr<Ui::ComparisonPanel> ui;
    SetupGrids m_setup;
    DialogService &m_dialogs;
    QPointer<QDialog> m_calculator;
    bool m_usesTest1 = false;
    bool m_usesTest2 = false;
};
