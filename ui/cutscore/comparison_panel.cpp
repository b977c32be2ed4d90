/*
 * Builds and styles the comparison grid once, then routes the three buttons and every edit of the
 * grid through handlers guarded by the dialog service. "Compare" and "Create Cut-Scores" read the
 * input rows of both test columns into a two-by-rows array, pass it to core functions, and hand
 * the outcome to apply, which writes cells, reports and may select a cell. "Autofill" reads the
 * setup grids as they stand, and any edit of the grid empties the result rows, so shown results
 * never outlive changed inputs.
 */
#include "ui/cutscore/comparison_panel.h"

#include "core/common/platform_error.h"
#include "core/generation/setup_grid_rows.h"
#include "ui/cutscore/grid_cell_access.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/string_grid.h"
#include "ui_comparison_panel.h"

#include <QDialog>

using namespace marlox;

ComparisonPanel::ComparisonPanel(const SetupGrids &setup, DialogService &dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ComparisonPanel>()), m_setup(setup),
      m_dialogs(dialogs)
{
    // The grid pointer in ui exists only after setupUi, and designGrid must set the row and column
    // counts before styleStartup addresses cells by row.
    ui->setupUi(this);
    designGrid();
    styleStartup();

    connect(ui->Compare, &QPushButton::clicked, this, guarded(m_dialogs, [this] { compare(); }));
    connect(ui->Autofill, &QPushButton::clicked, this, guarded(m_dialogs, [this] { autofill(); }));
    connect(ui->CreateCut, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { createCutScores(); }));
    // Besides typing, this also fires on pasted inputs, which the grid accepts through its
    // clipboard.
    connect(ui->bgrid, &StringGrid::cellsChanged, this,
            guarded(m_dialogs, [this] { clearResults(); }));
}

ComparisonPanel::~ComparisonPanel() = default;

void ComparisonPanel::setCalculator(QDialog *calculator)
{
    // m_calculator is a QPointer, so a calculator destroyed later reads as null and
    // createCutScores skips showing it.
    m_calculator = calculator;
}

StringGrid *ComparisonPanel::grid() const
{
    return ui->bgrid;
}

QWidget *ComparisonPanel::autofillButton() const
{
    return ui->Autofill;
}

void ComparisonPanel::selectResultCell()
{
    ui->bgrid->selectCell(BgridColumn::Test1, BgridRow::SuccessShare);
}

void ComparisonPanel::designGrid()
{
    StringGrid *g = ui->bgrid;
    g->setColumnCount(BgridColumn::Count);
    g->setRowCount(BgridRow::Count);
    g->setColumnWidthPx(BgridColumn::Caption, 400);
    g->setColumnWidthPx(BgridColumn::Test1, 129);
    g->setColumnWidthPx(BgridColumn::Test2, 129);
    g->setDefaultRowHeightPx(22);
    g->setCell(BgridColumn::Test1, BgridRow::Header, QStringLiteral("Test 1"));
    g->setCell(BgridColumn::Test2, BgridRow::Header, QStringLiteral("Test 2"));
    // In the order of BgridRow, below the header.
    const QStringList captions{
        QStringLiteral("Mean Test Score (X)"),
        QStringLiteral("Std. Dev. Test Score (X)"),
        QStringLiteral("Mean Criterion Score (Y)"),
        QStringLiteral("Std. Dev. Criterion Score (Y)"),
        QStringLiteral("Validity (Correlation) Coefficient"),
        QStringLiteral("Cut-Score on the Test"),
        QStringLiteral("Cut-Score on the Criterion"),
        QStringLiteral("% Above Cut on the Test"),
        QStringLiteral("% Above Cut on the Criterion"),
        QStringLiteral("% Above the Test and Criterion Cut-Scores"),
        QStringLiteral("Taylor-Russell Selection Ratio (SR)"),
        QStringLiteral("Expected Proportion of Successes in the Selected Group")};
    // Only checked in debug builds; the loop below takes captions[row - 1], which relies on the
    // header being row 0.
    Q_ASSERT(captions.size() == BgridRow::Count - 1);
    for (int row = BgridRow::Header + 1; row < BgridRow::Count; ++row)
        g->setCell(BgridColumn::Caption, row, captions[row - 1]);
    for (int row = 0; row < BgridRow::Count; ++row)
        g->setFontBold(BgridColumn::Caption, row, true);
    g->setFontBold(BgridColumn::Test1, BgridRow::Header, true);
    g->setFontBold(BgridColumn::Test2, BgridRow::Header, true);
    // The inputs take typing as well as the clipboard; the results only the clipboard.
    g->setEditable(true);
    g->setClipboardEnabled(true);
}

void ComparisonPanel::styleStartup()
{
    StringGrid *g = ui->bgrid;
    constexpr int t1 = BgridColumn::Test1;
    constexpr int t2 = BgridColumn::Test2;
    for (int row = 0; row < BgridRow::Count; ++row) {
        g->setAlignment(t1, row, Qt::AlignCenter);
        g->setAlignment(t2, row, Qt::AlignCenter);
        g->setAlignment(BgridColumn::Caption, row, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Every result row gets a cream, read-only value cell and crimson text in all columns, the
    // caption included.
    for (int row = BgridRow::FirstResult; row <= BgridRow::LastResult; ++row) {
        for (int col = t1; col <= t2; ++col) {
            g->setBackground(col, row, bgrColor(0xCEFFFF));
            g->setReadOnly(col, row, true);
        }
        for (int col = 0; col < BgridColumn::Count; ++col)
            g->setFontColor(col, row, outOfRangeCrimson());
    }
    g->setFontColor(t1, BgridRow::Validity, bgrColor(0x326400));
    g->setFontColor(t2, BgridRow::Validity, bgrColor(0x326400));
    // Placed after the result loop so that the blue italics replace its crimson on any of these
    // rows it covered.
    for (int row : {BgridRow::SelectionRatio, BgridRow::SuccessShare}) {
        for (int col = 0; col < BgridColumn::Count; ++col) {
            g->setFontColor(col, row, bgrColor(0xFF0000));
            g->setFontItalic(col, row, true);
        }
    }
    for (int row : {BgridRow::TestCut, BgridRow::CriterionCut}) {
        for (int col = t1; col <= t2; ++col) {
            g->setBackground(col, row, bgrColor(0xFFF2EA));
            g->setFontColor(col, row, bgrColor(0x4705B3));
        }
    }
    // printf-style format: numbers the grid formats itself show six decimals.
    g->setFloatFormat(QStringLiteral("%.6f"));
}

BgridInputs ComparisonPanel::readInputs() const
{
    BgridInputs inputs;
    // Test column and input row are shifted to zero-based indices, e.g. Test2 at FirstInput + 2
    // lands in inputs[1][2].
    for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col)
        for (int row = BgridRow::FirstInput; row <= BgridRow::LastInput; ++row)
            inputs[static_cast<std::size_t>(col - BgridColumn::Test1)]
                  [static_cast<std::size_t>(row - BgridRow::FirstInput)] =
                      readCell(*ui->bgrid, col, row);
    return inputs;
}

void ComparisonPanel::apply(const BgridOutcome &outcome)
{
    // Cells are written before the end report, so any message shows over the new values, and the
    // selection is made last.
    writeCells(*ui->bgrid, outcome.cells);
    reportEnd(m_dialogs, *ui->bgrid, outcome.message, outcome.unreadable);
    if (outcome.select)
        ui->bgrid->selectCell(outcome.select->col, outcome.select->row);
}

void ComparisonPanel::autofill()
{
    // Emptying first means a read that fails below leaves no value of an earlier autofill in
    // either column.
    clearTests();
    // The settings as its grids show it now, not as the last "Compute" read it.
    ComparisonAutofillSource source;
    const struct
    {
        const StringGrid *grid;
        int row;
        double *value;
    } from[] = {{&m_setup.x, AxisRow::Mean, &source.xMean},
                {&m_setup.x, AxisRow::Sd, &source.xSd},
                {&m_setup.y, AxisRow::Mean, &source.yMean},
                {&m_setup.y, AxisRow::Sd, &source.ySd},
                {&m_setup.settings, SettingsRow::RequiredCorrelation, &source.r}};
    // Counts the values read so far; the catch writes exactly that many cells from the front of
    // the autofill list. For example, a failure on the Y standard deviation leaves read at 3, so
    // the X mean, X SD and Y mean are written before the error is rethrown.
    qsizetype read = 0;
    try {
        for (const auto &cell : from) {
            *cell.value = cell.grid->floats(SetupColumn::Specified, cell.row);
            ++read;
        }
    } catch (const PlatformError &) {
        // Each value is written into column 1 as soon as it is read.
        writeCells(*ui->bgrid, bgridAutofillCells(source, ui->bgrid->locale()).first(read));
        throw;
    }
    // Reached only when all five values were read.
    writeCells(*ui->bgrid, bgridAutofillCells(source, ui->bgrid->locale()));
}

void ComparisonPanel::clearTests()
{
    writeCells(*ui->bgrid, bgridClearCells());
}

void ComparisonPanel::clearResults()
{
    writeCells(*ui->bgrid, bgridResultClearCells());
}

void ComparisonPanel::compare()
{
    // The grid's locale is passed so the core formats and parses number texts the way the grid
    // shows them.
    apply(compareTests(readInputs(), ui->bgrid->locale()));
}

void ComparisonPanel::createCutScores()
{
    // The column flags are stored before apply and before the calculator opens, so the modal
    // calculator sees this run's choice. It opens only when the outcome asks for it and a
    // calculator is still alive.
    const CreateCutOutcome outcome = createCutChecks(readInputs());
    m_usesTest1 = outcome.usesTest1;
    m_usesTest2 = outcome.usesTest2;
    apply(outcome);
    if (outcome.openCalculator && m_calculator)
        m_dialogs.showModal(*m_calculator);
}
