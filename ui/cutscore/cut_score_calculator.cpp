/*
 * Drives the cut-score dialog. Each time the program shows it, it clears both grids, copies the
 * comparison grid's means and SDs of the tests in use into testParams, and hides the columns of
 * the tests not in use. "Compute" reads the four percentage cells of sgrid and passes them with
 * testParams to computeCutScores. It writes back the percentage and cut cells that come back, and
 * shows the cut grid and "Autofill" only when the outcome asks. "Autofill" reads cgrid's cuts and
 * writes the cells from calculatorAutofillCells into the comparison grid. Typing in sgrid hides
 * the results again.
 */
#include "ui/cutscore/cut_score_calculator.h"

#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/grid_cell_access.h"
#include "ui/platform/gradient_panel.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/string_grid.h"
#include "ui_cut_score_calculator.h"

#include <QLabel>
#include <QShowEvent>

using namespace marlox;

CutScoreCalculator::CutScoreCalculator(ComparisonPanel &comparison, DialogService &dialogs,
                                       QWidget *parent)
    : WorkingDialog(QSize(550, 260), parent), ui(std::make_unique<Ui::CutScoreCalculator>()),
      m_comparison(comparison), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("CutScoreCalculator"));
    ui->setupUi(panel());
    heading()->setObjectName(QStringLiteral("pname"));
    heading()->setText(QStringLiteral("Compute Cut-Scores"));
    designGrids();

    // Pressing the gradient panel drags the dialog through dragWindow.
    connect(panel(), &GradientPanel::pressed, this, [this] { moveWithMouse(); });
    connect(ui->Compute, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { computeCuts(); }));
    connect(ui->autofill, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { fillComparisonCuts(); }));
    connect(ui->sgrid, &StringGrid::editTextChanged, this,
            guarded(m_dialogs, [this] { hideResults(); }));
}

CutScoreCalculator::~CutScoreCalculator() = default;

void CutScoreCalculator::designGrids()
{
    // Both grids share one 3×3 layout: column 0 holds the row captions, columns 1 and 2 one test
    // each, and row 0 the column captions.
    const auto design = [](StringGrid *grid, const QStringList &captions) {
        grid->setColumnCount(3);
        grid->setRowCount(3);
        grid->setColumnWidthPx(0, 240);
        grid->setColumnWidthPx(1, 100);
        grid->setColumnWidthPx(2, 98);
        grid->setDefaultRowHeightPx(22);
        // Points are (column, row), so captions must come as corner, Test 1 heading, Test 2
        // heading, first row caption, second row caption.
        const QPoint cells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
        for (int i = 0; i < 5; ++i) {
            grid->setCell(cells[i].x(), cells[i].y(), captions[i]);
            grid->setFontBold(cells[i].x(), cells[i].y(), true);
        }
    };
    design(ui->sgrid,
           {QStringLiteral(" "), QStringLiteral("Test 1 (%)"), QStringLiteral("Test 2 (%)"),
            QStringLiteral("% selected using only the Test"),
            QStringLiteral("% selected using only the Criterion")});
    design(ui->cgrid, {QStringLiteral(" "), QStringLiteral("Test 1"), QStringLiteral("Test 2"),
                       QStringLiteral("Cut scores on the Test"),
                       QStringLiteral("Cut scores in the Criterion")});
    // Only sgrid takes typing and the clipboard; cgrid just shows the computed cuts.
    ui->sgrid->setEditable(true);
    ui->sgrid->setClipboardEnabled(true);
    ui->sgrid->setFloatFormat(QStringLiteral("%.2f"));
}

// Index 0 is Test 1 and index 1 is Test 2; every loop over t maps to index t - 1.
std::array<bool, 2> CutScoreCalculator::testsInUse() const
{
    return {m_comparison.usesTest1(), m_comparison.usesTest2()};
}

void CutScoreCalculator::showResults(bool shown)
{
    for (QWidget *result : {static_cast<QWidget *>(ui->Label2), static_cast<QWidget *>(ui->cgrid),
                            static_cast<QWidget *>(ui->autofill)})
        result->setVisible(shown);
}

void CutScoreCalculator::showEvent(QShowEvent *event)
{
    WorkingDialog::showEvent(event);
    // Only shows the program asks for reset the dialog. A show from the window system, such as a
    // restore, keeps the typed percentages and the computed cuts.
    if (!event->spontaneous())
        runGuarded(m_dialogs, [this] { startShowing(); });
}

void CutScoreCalculator::startShowing()
{
    for (StringGrid *grid : {ui->sgrid, ui->cgrid}) {
        for (int row = 0; row <= 2; ++row) {
            grid->setAlignment(1, row, Qt::AlignCenter);
            grid->setAlignment(2, row, Qt::AlignCenter);
        }
        grid->setAlignment(0, 1, Qt::AlignRight | Qt::AlignVCenter);
        grid->setAlignment(0, 2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Each showing starts empty: no percentages or cuts of an earlier one.
    for (StringGrid *grid : {ui->sgrid, ui->cgrid})
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 2; ++col)
                grid->setCell(col, row, QString());

    const std::array<bool, 2> inUse = testsInUse();
    for (int t = 1; t <= 2; ++t) {
        // A test not in use keeps the parameters of the last showing that used it, and its columns
        // are hidden below.
        if (!inUse[static_cast<std::size_t>(t - 1)])
            continue;
        const StringGrid &bgrid = *m_comparison.grid();
        TestParams &params = testParams[static_cast<std::size_t>(t - 1)];
        // Column t of the comparison grid, rows 1 to 4: mean and SD of X, then mean and SD of Y.
        params.meanX = bgrid.floats(t, 1);
        params.sdX = bgrid.floats(t, 2);
        params.meanY = bgrid.floats(t, 3);
        params.sdY = bgrid.floats(t, 4);
    }

    for (StringGrid *grid : {ui->sgrid, ui->cgrid}) {
        grid->setColumnHidden(1, !inUse[0]);
        grid->setColumnHidden(2, !inUse[1]);
    }
    showResults(false);
}

void CutScoreCalculator::computeCuts()
{
    // percentages[test][row]: grid row 1 is the share selected by the test alone, row 2 the share
    // selected by the criterion alone. The cells of unused tests are read too, and
    // computeCutScores gets the in-use flags alongside.
    PercentInputs percentages;
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= 2; ++row)
            percentages[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(row - 1)] =
                readCell(*ui->sgrid, t, row);
    const std::array<bool, 2> inUse = testsInUse();
    const CalculatorOutcome outcome =
        computeCutScores(inUse[0], inUse[1], testParams, percentages, ui->sgrid->locale());
    // The outcome's cells are written before reportEnd, which reports the message and unreadable
    // cells against sgrid. The results stay hidden unless the outcome sets showResults.
    writeCells(*ui->sgrid, outcome.percentCells);
    writeCells(*ui->cgrid, outcome.cutCells);
    reportEnd(m_dialogs, *ui->sgrid, outcome.message, outcome.unreadable);
    if (outcome.showResults)
        showResults(true);
}

void CutScoreCalculator::fillComparisonCuts()
{
    // cuts[test][row] is kept as text, so calculatorAutofillCells parses it with cgrid's locale.
    std::array<std::array<QString, 2>, 2> cuts;
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= 2; ++row)
            cuts[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(row - 1)] =
                ui->cgrid->cell(t, row);
    const std::array<bool, 2> inUse = testsInUse();
    const CalculatorAutofill autofill =
        calculatorAutofillCells(inUse[0], inUse[1], cuts, ui->cgrid->locale());
    // Written by code, so the comparison keeps its results (they belong to the previous cuts).
    writeCells(*m_comparison.grid(), autofill.bgridCells);
    // No message is passed; only unreadable cuts are reported, against cgrid.
    reportEnd(m_dialogs, *ui->cgrid, QString(), autofill.unreadable);
}

void CutScoreCalculator::hideResults()
{
    showResults(false);
}

void CutScoreCalculator::moveWithMouse()
{
    dragWindow(this);
}
