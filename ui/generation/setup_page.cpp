/*
 * Designs, fills and reads the three setup grids of the main window. designGrids builds their
 * columns, captions and read-only cells, and showStartValues styles them and writes the defaults.
 * The run's choices in SetupChoices are then taken out of the Specified column by readRunSettings
 * and readAxisBoxes. showStartValues reads the choices back from the cells it has just written, so
 * they hold what the grid shows. resetToDefaults and writeDefaultValues put the cells and the
 * choices back in step.
 */
#include "ui/generation/setup_page.h"

#include "core/app/run_state.h"
#include "core/generation/setup_grid_rows.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/string_grid.h"

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

namespace {
// These are the font colors that showStartValues gives the Specified cells from Mean to Maximum:
// kRed for a negative value, kBlack for any other.
const QColor kRed = bgrColor(0x0000FF);
const QColor kBlack = bgrColor(0x000000);
} // namespace

SetupPage::SetupPage(SetupGrids grids, SetupChoices &choices) : m_grids(grids), m_choices(choices)
{}

void SetupPage::designGrids()
{
    // Holds the design shared by all three grids. rows counts header row 0 too, so the captions
    // fill rows 1 to rows-1 and the assert needs exactly rows-1 of them: four for the settings
    // grid and six for each axis grid.
    const auto designSetupGrid = [](StringGrid &grid, int rows, const QStringList &captions) {
        grid.setColumnCount(SetupColumn::Count);
        grid.setRowCount(rows);
        grid.setColumnWidthPx(SetupColumn::Caption, 180);
        grid.setColumnWidthPx(SetupColumn::Specified, 90);
        grid.setColumnWidthPx(SetupColumn::Actual, 90);
        grid.setDefaultRowHeightPx(22);
        grid.setEditable(true);
        // The settings are typed one after the other, then "Compute" is next.
        grid.setTabThroughUserCells(true);
        // The captions in the order of the rows, below the header.
        Q_ASSERT(captions.size() == rows - 1);
        for (int row = 0; row < captions.size(); ++row)
            grid.setCell(SetupColumn::Caption, row + 1, captions[row]);
    };
    designSetupGrid(m_grids.settings, SettingsRow::Count,
                    {QStringLiteral("Required Correlation "), QStringLiteral("Sample Size "),
                     QStringLiteral("Number of Plot Points "),
                     QStringLiteral("Number of Iterations")});
    m_grids.settings.setCell(SetupColumn::Caption, SettingsRow::Header, QStringLiteral(" "));
    const QStringList axisCaptions{QStringLiteral("Mean"),
                                   QStringLiteral("Std. Dev."),
                                   QStringLiteral("Minimum"),
                                   QStringLiteral("Maximum"),
                                   QStringLiteral("Diagnostic Axis Title"),
                                   QStringLiteral("Integer Values Only")};
    designSetupGrid(m_grids.x, AxisRow::Count, axisCaptions);
    designSetupGrid(m_grids.y, AxisRow::Count, axisCaptions);
    // The header row is row 0 in all three grids.
    for (StringGrid *grid : {&m_grids.settings, &m_grids.x, &m_grids.y}) {
        grid->setCell(SetupColumn::Specified, 0, QStringLiteral("Specified"));
        grid->setCell(SetupColumn::Actual, 0, QStringLiteral("Actual"));
        // The Actual column shows results only.
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->setReadOnly(SetupColumn::Actual, row, true);
    }
    // On both axis grids, the Specified cells of these two rows hold the check boxes added in
    // writeDefaultValues rather than typed values, so their text is locked; readAxisBoxes reads
    // their state.
    for (StringGrid *grid : {&m_grids.x, &m_grids.y})
        for (int row : {AxisRow::DiagnosticTitle, AxisRow::IntegersOnly})
            grid->setReadOnly(SetupColumn::Specified, row, true);
}

void SetupPage::showStartValues()
{
    styleGrids();

    writeDefaultValues();

    StringGrid &s = m_grids.settings;
    constexpr int col = SetupColumn::Specified;
    s.setFontBold(SetupColumn::Caption, SettingsRow::RequiredCorrelation, true);
    s.setFontBold(col, SettingsRow::RequiredCorrelation, true);
    // These four are read back from the cells just written, so the choices match the grid. The
    // axis means, deviations and bounds are not read here; readRunSettings reads them.
    m_choices.settings.r = s.floats(col, SettingsRow::RequiredCorrelation);
    m_choices.settings.sampleSize = s.ints(col, SettingsRow::SampleSize);
    m_choices.settings.points = s.ints(col, SettingsRow::PlotPoints);
    m_choices.settings.iterations = s.ints(col, SettingsRow::Iterations);
    for (StringGrid *grid : {&m_grids.x, &m_grids.y}) {
        // For example, a mean of -1.5 shows in kRed and 0 shows in kBlack.
        for (int row = AxisRow::Mean; row <= AxisRow::Maximum; ++row)
            grid->setFontColor(col, row, grid->floats(col, row) < 0 ? kRed : kBlack);
        grid->selectCell(SetupColumn::Caption, AxisRow::Mean);
    }
}

void SetupPage::readRunSettings()
{
    StringGrid &s = m_grids.settings;
    StringGrid &x = m_grids.x;
    StringGrid &y = m_grids.y;
    constexpr int col = SetupColumn::Specified;
    marlox::RunSettings &settings = m_choices.settings;
    // The correlation is read and written back at once through the grid's "%.3f" format, so a
    // typed 0.5 then shows as 0.500.
    settings.r = s.floats(col, SettingsRow::RequiredCorrelation);
    s.setFloats(col, SettingsRow::RequiredCorrelation, settings.r);
    settings.sampleSize = s.ints(col, SettingsRow::SampleSize);
    settings.points = s.ints(col, SettingsRow::PlotPoints);
    settings.iterations = s.ints(col, SettingsRow::Iterations);
    // The check boxes are not read here; readAxisBoxes sets xNumberKind and yNumberKind.
    settings.xMean = x.floats(col, AxisRow::Mean);
    settings.xSd = x.floats(col, AxisRow::Sd);
    settings.xMin = x.floats(col, AxisRow::Minimum);
    settings.xMax = x.floats(col, AxisRow::Maximum);
    settings.yMean = y.floats(col, AxisRow::Mean);
    settings.ySd = y.floats(col, AxisRow::Sd);
    settings.yMin = y.floats(col, AxisRow::Minimum);
    settings.yMax = y.floats(col, AxisRow::Maximum);
}

void SetupPage::writeDefaultValues()
{
    StringGrid &s = m_grids.settings;
    const marlox::RunSettings defaults;
    constexpr int col = SetupColumn::Specified;
    // The correlation starts at 0.0 rather than at the defaults object's value; the other three
    // settings come from a default-constructed RunSettings.
    s.setFloats(col, SettingsRow::RequiredCorrelation, 0.0);
    s.setInts(col, SettingsRow::SampleSize, defaults.sampleSize);
    s.setInts(col, SettingsRow::PlotPoints, defaults.points);
    s.setInts(col, SettingsRow::Iterations, defaults.iterations);
    // The same defaults on both axes: mean, standard deviation, minimum and maximum.
    const double axisValues[] = {defaults.xMean, defaults.xSd, defaults.xMin, defaults.xMax};
    for (StringGrid *grid : {&m_grids.x, &m_grids.y}) {
        // axisValues is indexed by row - AxisRow::Mean, so the rows Mean, Sd, Minimum and Maximum
        // must be consecutive and in that order; the y grid takes the x defaults.
        for (int row = AxisRow::Mean; row <= AxisRow::Maximum; ++row)
            grid->setFloats(col, row, axisValues[row - AxisRow::Mean]);
        grid->addCheckBox(col, AxisRow::DiagnosticTitle, false);
        grid->addCheckBox(col, AxisRow::IntegersOnly, false);
    }
    // These match the unchecked boxes: no statistics in either axis title and real numbers on both
    // axes.
    m_choices.axisTitles.xWithStatistics = false;
    m_choices.axisTitles.yWithStatistics = false;
    m_choices.settings.xNumberKind = marlox::NumberKind::Reals;
    m_choices.settings.yNumberKind = marlox::NumberKind::Reals;
}

void SetupPage::styleGrids()
{
    StringGrid &s = m_grids.settings;
    for (int row = 0; row < SettingsRow::Count; ++row) {
        s.setAlignment(SetupColumn::Caption, row, Qt::AlignRight | Qt::AlignVCenter);
        s.setAlignment(SetupColumn::Specified, row, Qt::AlignCenter);
        s.setAlignment(SetupColumn::Actual, row, Qt::AlignCenter);
    }
    s.setFontBold(SetupColumn::Specified, SettingsRow::Header, true);
    s.setFontBold(SetupColumn::Actual, SettingsRow::Header, true);
    // Every float later written to this grid shows three decimals; for example, 0.5 shows as
    // 0.500.
    s.setFloatFormat(QStringLiteral("%.3f"));

    for (StringGrid *grid : {&m_grids.x, &m_grids.y}) {
        grid->setFontBold(SetupColumn::Specified, AxisRow::Header, true);
        grid->setFontBold(SetupColumn::Actual, AxisRow::Header, true);
        for (int row = 0; row < grid->rowCount(); ++row) {
            grid->setAlignment(SetupColumn::Caption, row, Qt::AlignRight | Qt::AlignVCenter);
            grid->setAlignment(SetupColumn::Specified, row, Qt::AlignCenter);
            grid->setAlignment(SetupColumn::Actual, row, Qt::AlignCenter);
        }
        grid->setFloatFormat(QStringLiteral("%.3f"));
    }
}

void SetupPage::readAxisBoxes(Qt::Orientation axis)
{
    const bool x = axis == Qt::Horizontal;
    const StringGrid &grid = x ? m_grids.x : m_grids.y;
    bool &withStatistics =
        x ? m_choices.axisTitles.xWithStatistics : m_choices.axisTitles.yWithStatistics;
    marlox::NumberKind &kind = x ? m_choices.settings.xNumberKind : m_choices.settings.yNumberKind;
    withStatistics = grid.checkBoxState(SetupColumn::Specified, AxisRow::DiagnosticTitle);
    // A checked "Integer Values Only" box makes the axis Integers; an unchecked one makes it
    // Reals.
    kind = grid.checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly)
               ? marlox::NumberKind::Integers
               : marlox::NumberKind::Reals;
}

void SetupPage::clearRequiredCorrelation()
{
    // Only the cell is emptied; the correlation already read into the settings keeps its value.
    m_grids.settings.setCell(SetupColumn::Specified, SettingsRow::RequiredCorrelation, QString());
}

void SetupPage::resetToDefaults()
{
    // Only the rows from RequiredCorrelation to Iterations of the Actual column are emptied, so
    // the "Actual" header stays. The static_assert ties Iterations to AxisRow::Maximum, so the
    // same row numbers also serve in the axis grids.
    for (StringGrid *grid : {&m_grids.settings, &m_grids.x, &m_grids.y}) {
        grid->setFloatFormat(QStringLiteral("%.3f"));
        // The Actual column; its four numbers are in the same rows in all three grids.
        static_assert(static_cast<int>(SettingsRow::Iterations) ==
                      static_cast<int>(AxisRow::Maximum));
        for (int row = SettingsRow::RequiredCorrelation; row <= SettingsRow::Iterations; ++row)
            grid->setCell(SetupColumn::Actual, row, QString());
    }
    // This writes the Specified values, check boxes and matching choices; the styling from
    // showStartValues is not redone.
    writeDefaultValues();
}

void SetupPage::editRequiredCorrelation()
{
    StringGrid &s = m_grids.settings;
    constexpr int col = SetupColumn::Specified;
    // The cell is emptied, the selection highlight is hidden, and both axis grids move their
    // selection to the header caption, so only this cell looks active. Focus is set before the
    // cell is opened for editing.
    s.setCell(col, SettingsRow::RequiredCorrelation, QString());
    s.setShowSelection(false);
    s.selectCell(col, SettingsRow::RequiredCorrelation);
    m_grids.x.selectCell(SetupColumn::Caption, AxisRow::Header);
    m_grids.y.selectCell(SetupColumn::Caption, AxisRow::Header);
    s.setFocus();
    s.editCell(col, SettingsRow::RequiredCorrelation);
}
