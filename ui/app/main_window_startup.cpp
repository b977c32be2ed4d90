// Start-up of the main window: folders, caption, pages, the default settings and the
// styling every grid carries when the program starts.
#include "core/app/remembered_folder.h"
#include "ui/app/main_window.h"
#include "ui/app/page_tabs.h"
#include "ui/app/save_and_print_entries.h"
#include "ui/graphs/graph_tools_panel.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

#include <QDir>

namespace {
const QColor kRed = bgrColor(0x0000FF);
const QColor kBlack = bgrColor(0x000000);
} // namespace

void MainWindow::FormCreate()
{
    m_run.paths.basedir = QDir::currentPath();
    m_run.paths.outpath = marlox::fixedOutputFolder();
    m_run.paths.lastdirpath = m_run.paths.outpath;
    m_run.paths.outpath = marlox::readRememberedFolder(m_run.paths.lastdirpath);

    m_run.paths.formtitle = QStringLiteral("MarLox v.1.2");
    setWindowTitle(m_run.paths.formtitle);

    ui->pager->setCurrentIndex(0);
    m_tabs->setShown(PageTabs::Page::Scatterplot, false);
    m_tabs->setShown(PageTabs::Page::Consequences, false);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, false);

    styleStartupGrids();

    StringGrid *s = ui->sgrid;
    s->setFloats(1, 1, 0.0);
    s->setFontBold(0, 1, true);
    s->setFontBold(1, 1, true);
    m_run.settings.r = s->floats(1, 1);
    const marlox::RunSettings defaults;
    s->setInts(1, 2, defaults.Samplesize);
    m_run.settings.Samplesize = s->ints(1, 2);
    s->setInts(1, 3, defaults.points);
    m_run.settings.points = s->ints(1, 3);
    s->setInts(1, 4, defaults.iterations);
    m_run.settings.iterations = s->ints(1, 4);

    m_run.axisTitles.Xdiagnostic = false;
    m_run.axisTitles.Ydiagnostic = false;
    for (StringGrid *grid : {ui->xgrid, ui->ygrid}) {
        grid->addCheckBox(1, 5, false);
        grid->addCheckBox(1, 6, false);
        writeDefaultAxisValues(grid);
        for (int row = 1; row <= 4; ++row)
            grid->setFontColor(1, row, grid->floats(1, row) < 0 ? kRed : kBlack);
        grid->selectCell(0, 1);
    }

    m_run.settings.Xnumtype = marlox::kReals;
    m_run.settings.Ynumtype = marlox::kReals;

    m_graphTools->applySymbolOutlineWidthAndSize();

    m_entries->disableAll();
    m_run.cuts.xcutchanged = false;
    m_run.cuts.ycutchanged = false;
}

void MainWindow::styleStartupGrids()
{
    StringGrid *s = ui->sgrid;
    for (int row = 0; row <= 4; ++row) {
        s->setAlignment(0, row, Qt::AlignRight | Qt::AlignVCenter);
        s->setAlignment(1, row, Qt::AlignCenter);
        s->setAlignment(2, row, Qt::AlignCenter);
    }
    s->setFontBold(1, 0, true);
    s->setFontBold(2, 0, true);
    s->setFloatFormat(QStringLiteral("%.3f"));

    for (StringGrid *grid : {ui->xgrid, ui->ygrid}) {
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

void MainWindow::writeDefaultAxisValues(StringGrid *grid)
{
    // The same defaults on both axes: mean, standard deviation, minimum and maximum.
    const marlox::RunSettings defaults;
    const double values[] = {defaults.xmean, defaults.xsd, defaults.xmin, defaults.xmax};
    for (int row = 1; row <= 4; ++row)
        grid->setFloats(1, row, values[row - 1]);
}

void MainWindow::FormActivate()
{
    ui->sgrid->setCell(1, 1, QString());
}
