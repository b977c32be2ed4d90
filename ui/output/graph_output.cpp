// The main window's graph output: saving either graph as a file, printing it through the
// preview and copying it to the clipboard.
#include "core/generation/fixed_point_text.h"
#include "core/output/remembered_folder_writer.h"
#include "ui/app/main_window.h"
#include "ui/output/graph_file_writer.h"
#include "ui/output/graph_print_preview.h"
#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"

#include <QAction>
#include <qcustomplot.h>

namespace {

// The size a copied graph is drawn at, whatever its size on screen.
const QSize copiedGraphSize(670, 520);

// Where the graph-copy notice goes once the notice box exists; nothing is shown yet.

} // namespace

void MainWindow::connectGraphOutput()
{
    connect(menuEntry("s_splot"), &QAction::triggered, this, guarded([this] { s_splotClick(); }));
    connect(menuEntry("s_cplot"), &QAction::triggered, this, guarded([this] { s_cplotClick(); }));
    connect(menuEntry("p_splot"), &QAction::triggered, this, guarded([this] { p_splotClick(); }));
    connect(menuEntry("p_cplot"), &QAction::triggered, this, guarded([this] { p_cplotClick(); }));
    // Every button copies; the plot's own zooming and scrolling go on as well.
    connect(Chart1()->plot(), &QCustomPlot::mousePress, this,
            guarded([this] { Chart1MouseDown(); }));
    connect(Chart2()->plot(), &QCustomPlot::mousePress, this,
            guarded([this] { Chart2MouseDown(); }));
}

void MainWindow::s_splotClick()
{
    saveGraph(*Chart1(), QStringLiteral("Save the Scatterplot"),
              QStringLiteral("MarLox dataset r = ") +
                  marlox::fixedPointText(m_run.statistics.r_comp, 5, 3));
}

void MainWindow::s_cplotClick()
{
    saveGraph(*Chart2(), QStringLiteral("Save the Cut-Score plot"),
              QStringLiteral("MarLox cut-score plot, dataset r = ") +
                  marlox::fixedPointText(m_run.statistics.r_comp, 5, 3));
}

void MainWindow::saveGraph(Chart &chart, const QString &caption, const QString &defaultName)
{
    SaveDialogOptions options{caption, m_graphFileType, QString()};
    QString fname =
        dialogService().saveFileName(m_run.paths.outpath, defaultName, graphFileFilters(), options);
    m_graphFileType = options.filterIndex;
    if (fname.isEmpty())
        return;
    const auto type = static_cast<GraphFileType>(m_graphFileType);
    const QString extension = graphFileExtension(type);
    // Only the last three characters count, case and all: "plot.PNG" becomes "plot.PNG.png"
    // and "mybmp" stays as it is.
    if (fname.right(3) != extension)
        fname += QLatin1Char('.') + extension;
    GraphFileWriter(chart).write(fname, type);
    marlox::rememberFolderOf(fname, m_run.paths);
}

void MainWindow::p_splotClick()
{
    printGraph(*Chart1(), QStringLiteral("Print the Correlation Scatterplot"));
}

void MainWindow::p_cplotClick()
{
    printGraph(*Chart2(), QStringLiteral("Print the Cut-Score Scatterplot"));
}

void MainWindow::printGraph(Chart &chart, const QString &caption)
{
    // Margins changed in one preview last only until the next print command.
    chart.setPrintMargins(QMarginsF(15, 9, 15, 9));
    GraphPrintPreview preview(chart, dialogService().printer(), this);
    preview.setWindowTitle(caption);
    hide();
    try {
        dialogService().showModal(preview);
    } catch (...) {
        show();
        throw;
    }
    show();
}

void MainWindow::Chart1MouseDown()
{
    copyGraph(*Chart1());
}

void MainWindow::Chart2MouseDown()
{
    copyGraph(*Chart2());
}

void MainWindow::copyGraph(Chart &chart)
{
    dialogService().setClipboard(GraphFileWriter(chart).clipboardData(copiedGraphSize));
    chart.replotNow();
    showNotice(QStringLiteral(" Graph copied to clipboard   "), NoticeVariant::GraphCopy);
}
