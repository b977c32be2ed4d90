/*
 * Connects the Save and Print entries of the two graphs, and mouse presses on their plots, to
 * commands. Each command runs through guarded with the dialog service. Saving asks for a file name
 * with the remembered file type, adds the type's extension when the name lacks it, writes through
 * GraphFileWriter and remembers the folder. Printing resets the margins, then shows the print
 * preview modally while the main window is hidden. Copying puts the metafile and PNG of a
 * fixed-size drawing on the clipboard and shows a notice.
 */
#include "ui/output/graph_output_commands.h"

#include "core/app/run_state.h"
#include "core/common/fixed_point_text.h"
#include "core/output/save_folders.h"
#include "ui/output/graph_file_writer.h"
#include "ui/output/graph_print_preview.h"
#include "ui/output/output_notices.h"
#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"

#include <QAction>
#include <qcustomplot.h>

namespace {

// The size a copied graph is drawn at, whatever its size on screen.
const QSize copiedGraphSize(670, 520);

} // namespace

// Dereferences both Graph chart pointers at once, so each must point at a chart when the commands
// are built.
GraphOutputCommands::GraphOutputCommands(const Graph &scatterplot, const Graph &cutScoreGraph,
                                         QWidget &window, const RunState &run,
                                         marlox::SaveFolders &folders, DialogService &dialogs,
                                         OutputNotices &notices)
    : m_scatterplot(*scatterplot.chart), m_cutScoreGraph(*cutScoreGraph.chart), m_window(window),
      m_run(run), m_folders(folders), m_dialogs(dialogs), m_notices(notices)
{
    connect(scatterplot.saveEntry, &QAction::triggered, this,
            guarded(m_dialogs, [this] { saveScatterplot(); }));
    connect(cutScoreGraph.saveEntry, &QAction::triggered, this,
            guarded(m_dialogs, [this] { saveCutScoreGraph(); }));
    connect(scatterplot.printEntry, &QAction::triggered, this,
            guarded(m_dialogs, [this] { printScatterplot(); }));
    connect(cutScoreGraph.printEntry, &QAction::triggered, this,
            guarded(m_dialogs, [this] { printCutScoreGraph(); }));
    // Every button copies; the plot's own zooming and scrolling go on as well.
    connect(m_scatterplot.plot(), &QCustomPlot::mousePress, this,
            guarded(m_dialogs, [this] { copyScatterplot(); }));
    // Any mouse press on either plot copies that graph to the clipboard.
    connect(m_cutScoreGraph.plot(), &QCustomPlot::mousePress, this,
            guarded(m_dialogs, [this] { copyCutScoreGraph(); }));
}

void GraphOutputCommands::saveScatterplot()
{
    saveGraph(m_scatterplot, QStringLiteral("Save the Scatterplot"),
              QStringLiteral("MarLox dataset r = ") +
                  marlox::fixedPointText(m_run.statistics.correlation, 5, 3));
}

void GraphOutputCommands::saveCutScoreGraph()
{
    saveGraph(m_cutScoreGraph, QStringLiteral("Save the Cut-Score plot"),
              QStringLiteral("MarLox cut-score plot, dataset r = ") +
                  marlox::fixedPointText(m_run.statistics.correlation, 5, 3));
}

void GraphOutputCommands::saveGraph(Chart &chart, const QString &caption,
                                    const QString &defaultName)
{
    // The dialog starts on the type of the last save, of either graph.
    SaveDialogOptions options{caption, m_chosenFileType, QString()};
    QString fileName =
        m_dialogs.saveFileName(m_folders.saveFolder(), defaultName, graphFileFilters(), options);
    // Stored before the cancel check, so the filter index the dialog leaves is kept even when no
    // name comes back.
    m_chosenFileType = options.filterIndex;
    if (fileName.isEmpty())
        return;
    // The filter index is used as the enumerator's number, so the dialog's list must be
    // graphFileFilters in that order.
    const auto type = static_cast<GraphFileType>(m_chosenFileType);
    const QString extension = graphFileExtension(type);
    // Only the last three characters count, case and all: "plot.PNG" becomes "plot.PNG.png"
    // and "mybmp" stays as it is.
    if (fileName.right(3) != extension)
        fileName += QLatin1Char('.') + extension;
    // When the write throws, the folder is not remembered, because the next line is never reached.
    GraphFileWriter(chart).write(fileName, type);
    m_folders.rememberFolderOf(fileName);
}

void GraphOutputCommands::printScatterplot()
{
    printGraph(m_scatterplot, QStringLiteral("Print the Correlation Scatterplot"));
}

void GraphOutputCommands::printCutScoreGraph()
{
    printGraph(m_cutScoreGraph, QStringLiteral("Print the Cut-Score Scatterplot"));
}

void GraphOutputCommands::printGraph(Chart &chart, const QString &caption)
{
    // Margins changed in one preview last only until the next print command.
    chart.setPrintMargins(QMarginsF(15, 9, 15, 9));
    // The preview is parented to the window that is hidden while it shows.
    GraphPrintPreview preview(chart, m_dialogs, &m_window);
    preview.setWindowTitle(caption);
    // The window is shown again whether the modal preview returns or throws; the exception then
    // goes on to the caller.
    m_window.hide();
    try {
        m_dialogs.showModal(preview);
    } catch (...) {
        m_window.show();
        throw;
    }
    m_window.show();
}

void GraphOutputCommands::copyScatterplot()
{
    copyGraph(m_scatterplot);
}

void GraphOutputCommands::copyCutScoreGraph()
{
    copyGraph(m_cutScoreGraph);
}

void GraphOutputCommands::copyGraph(Chart &chart)
{
    // Always drawn at copiedGraphSize, not the on-screen size.
    m_dialogs.setClipboard(GraphFileWriter(chart).clipboardData(copiedGraphSize));
    // The chart is replotted on screen after its clipboard drawing is built, then the notice is
    // shown.
    chart.replotNow();
    m_notices.show(QStringLiteral(" Graph copied to clipboard   "),
                   OutputNotices::Variant::GraphCopy);
}
