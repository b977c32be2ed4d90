#include "ui/generation/setup_page.h"

#include "core/app/run_state.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/string_grid.h"

namespace {
const QColor kRed = bgrColor(0x0000FF);
const QColor kBlack = bgrColor(0x000000);
} // namespace

SetupPage::SetupPage(SetupGrids grids, RunState &run) : m_grids(grids), m_run(run) {}

void SetupPage::designGrids()
{
    const auto designSetupGrid = [](StringGrid &grid, int rows, const QStringList &captions) {
        grid.setColumnCount(3);
        grid.setRowCount(rows);
        grid.setColumnWidthPx(0, 180);
        grid.setColumnWidthPx(1, 90);
        grid.setColumnWidthPx(2, 90);
        grid.setDefaultRowHeightPx(22);
        grid.setEditable(true);
        // The settings are typed one after the other, then "Compute" is next.
        grid.setTabThroughUserCells(true);
        for (int row = 0; row < captions.size(); ++row)
            grid.setCell(0, row + 1, captions[row]);
    };
    designSetupGrid(m_grids.settings, 5,
                    {QStringLiteral("Required Correlation "), QStringLiteral("Sample Size "),
                     QStringLiteral("Number of Plot Points "),
                     QStringLiteral("Number of Iterations")});
    m_grids.settings.setCell(0, 0, QStringLiteral(" "));
    const QStringList axisCaptions{QStringLiteral("Mean"),
                                   QStringLiteral("Std. Dev."),
                                   QStringLiteral("Minimum"),
                                   QStringLiteral("Maximum"),
                                   QStringLiteral("Diagnostic Axis Title"),
                                   QStringLiteral("Integer Values Only")};
    designSetupGrid(m_grids.x, 7, axisCaptions);
    designSetupGrid(m_grids.y, 7, axisCaptions);
    for (StringGrid *grid : {&m_grids.settings, &m_grids.x, &m_grids.y}) {
        grid->setCell(1, 0, QStringLiteral("Specified"));
        grid->setCell(2, 0, QStringLiteral("Actual"));
        // The Actual column shows results only.
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->setReadOnly(2, row, true);
    }
    for (StringGrid *grid : {&m_grids.x, &m_grids.y})
        for (int row = 5; row <= 6; ++row)
            grid->setReadOnly(1, row, true);
}

void SetupPage::showStartValues()
{
    styleGrids();

    writeDefaultValues();

    StringGrid &s = m_grids.settings;
    s.setFontBold(0, 1, true);
    s.setFontBold(1, 1, true);
    m_run.settings.r = s.floats(1, 1);
    m_run.settings.Samplesize = s.ints(1, 2);
    m_run.settings.points = s.ints(1, 3);
    m_run.settings.iterations = s.ints(1, 4);
    for (StringGrid *grid : {&m_grids.x, &m_grids.y}) {
        for (int row = 1; row <= 4; ++row)
            grid->setFontColor(1, row, grid->floats(1, row) < 0 ? kRed : kBlack);
        grid->selectCell(0, 1);
    }
}

void SetupPage::writeDefaultValues()
{
    StringGrid &s = m_grids.settings;
    const marlox::RunSettings defaults;
    s.setFloats(1, 1, 0.0);
    s.setInts(1, 2, defaults.Samplesize);
    s.setInts(1, 3, defaults.points);
    s.setInts(1, 4, defaults.iterations);
    // The same defaults on both axes: mean, standard deviation, minimum and maximum.
    const double axisValues[] = {defaults.xmean, defaults.xsd, defaults.xmin, defaults.xmax};
    for (StringGrid *grid : {&m_grids.x, &m_grids.y}) {
        for (int row = 1; row <= 4; ++row)
            grid->setFloats(1, row, axisValues[row - 1]);
        grid->addCheckBox(1, 5, false);
        grid->addCheckBox(1, 6, false);
    }
    m_run.axisTitles.Xdiagnostic = false;
    m_run.axisTitles.Ydiagnostic = false;
    m_run.settings.Xnumtype = marlox::kReals;
    m_run.settings.Ynumtype = marlox::kReals;
}

void SetupPage::styleGrids()
{
    StringGrid &s = m_grids.settings;
    for (int row = 0; row <= 4; ++row) {
        s.setAlignment(0, row, Qt::AlignRight | Qt::AlignVCenter);
        s.setAlignment(1, row, Qt::AlignCenter);
        s.setAlignment(2, row, Qt::AlignCenter);
    }
    s.setFontBold(1, 0, true);
    s.setFontBold(2, 0, true);
    s.setFloatFormat(QStringLiteral("%.3f"));

    for (StringGrid *grid : {&m_grids.x, &m_grids.y}) {
        grid->setFontBold(1, 0, true);
        grid->setFontBold(2, 0, true);
        for (int row = 0; row < grid->rowCount(); ++row) {
            grid->setAlignment(0, row, Qt::AlignRight | Qt::AlignVCenter);
            grid->setAlignment(1, row, Qt::AlignCenter);
            grid->setAlignment(2, row, Qt::AlignCenter);
        }
        grid->setFloatFormat(QStringLiteral("%.3f"));
    }
}

void SetupPage::readAxisBoxes(Qt::Orientation axis)
{
    if (axis == Qt::Horizontal) {
        m_run.axisTitles.Xdiagnostic = m_grids.x.checkBoxState(1, 5);
        m_run.settings.Xnumtype =
            m_grids.x.checkBoxState(1, 6) ? marlox::kIntegers : marlox::kReals;
    } else {
        m_run.axisTitles.Ydiagnostic = m_grids.y.checkBoxState(1, 5);
        m_run.settings.Ynumtype =
            m_grids.y.checkBoxState(1, 6) ? marlox::kIntegers : marlox::kReals;
    }
}

void SetupPage::clearRequiredCorrelation()
{
    m_grids.settings.setCell(1, 1, QString());
}

void SetupPage::resetToDefaults()
{
    for (StringGrid *grid : {&m_grids.settings, &m_grids.x, &m_grids.y}) {
        grid->setFloatFormat(QStringLiteral("%.3f"));
        // The Actual column.
        for (int row = 1; row <= 4; ++row)
            grid->setCell(2, row, QString());
    }
    writeDefaultValues();
}

void SetupPage::editRequiredCorrelation()
{
    StringGrid &s = m_grids.settings;
    s.setCell(1, 1, QString());
    s.setShowSelection(false);
    s.selectCell(1, 1);
    m_grids.x.selectCell(0, 0);
    m_grids.y.selectCell(0, 0);
    s.setFocus();
    s.editCell(1, 1);
}
