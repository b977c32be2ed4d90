/*
 * Copies whole output grids to the clipboard on a right click. The constructor pairs each of the
 * six grids in OutputGrids with its copy command and connects that grid's right-click signal to
 * the command, wrapped by guarded with the dialog service. Each command passes its grid and its
 * own notice text to copyGrid, which renders the grid as HTML, puts it on the clipboard and then
 * shows the notice. The copy commands dereference the stored grid pointers, so each must point to
 * a live grid whenever a command can run.
 */
#include "ui/output/grid_copy_commands.h"

#include "ui/output/output_notices.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/string_grid.h"

#include <QMimeData>

GridCopyCommands::GridCopyCommands(const OutputGrids &grids, DialogService &dialogs,
                                   OutputNotices &notices)
    : m_grids(grids), m_dialogs(dialogs), m_notices(notices)
{
    using Copy = void (GridCopyCommands::*)();
    // Member-function pointers let one loop make all six connections; adding a grid means adding a
    // pair here and a command.
    const std::pair<StringGrid *, Copy> copies[] = {
        {grids.setup, &GridCopyCommands::copySetupGrid},
        {grids.xAxis, &GridCopyCommands::copyXAxisGrid},
        {grids.yAxis, &GridCopyCommands::copyYAxisGrid},
        {grids.regression, &GridCopyCommands::copyRegressionGrid},
        {grids.consequences, &GridCopyCommands::copyConsequencesGrid},
        {grids.comparison, &GridCopyCommands::copyComparisonGrid},
    };
    // The clicked cell does not matter: any cell copies the whole grid.
    for (const auto &[grid, copy] : copies)
        connect(grid, &StringGrid::rightClickCell, this,
                guarded(m_dialogs, [this, copy] { (this->*copy)(); }));
}

void GridCopyCommands::copySetupGrid()
{
    copyGrid(*m_grids.setup, QStringLiteral(" Correlation grid copied to clipboard   "));
}

void GridCopyCommands::copyXAxisGrid()
{
    copyGrid(*m_grids.xAxis, QStringLiteral(" X-grid copied to clipboard   "));
}

void GridCopyCommands::copyYAxisGrid()
{
    copyGrid(*m_grids.yAxis, QStringLiteral(" Y-grid Copied to clipboard   "));
}

void GridCopyCommands::copyRegressionGrid()
{
    copyGrid(*m_grids.regression, QStringLiteral("  Regression grid copied to clipboard   "));
}

void GridCopyCommands::copyConsequencesGrid()
{
    copyGrid(*m_grids.consequences, QStringLiteral("   Copied to clipboard   "));
}

void GridCopyCommands::copyComparisonGrid()
{
    copyGrid(*m_grids.comparison, QStringLiteral("   Copied to clipboard   "));
}

void GridCopyCommands::copyGrid(const StringGrid &grid, const QString &notice)
{
    // The same HTML string is set as both the HTML and the plain-text form, so a plain-text reader
    // receives the markup rather than stripped text.
    const QString html = grid.toHtml();
    auto *data = new QMimeData;
    data->setHtml(html);
    data->setText(html);
    m_dialogs.setClipboard(data);
    // The notice comes only after the clipboard has been set.
    m_notices.show(notice, OutputNotices::Variant::Standard);
}
