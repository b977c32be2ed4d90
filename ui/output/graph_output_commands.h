// Either graph as a file, on paper and on the clipboard: the Save menu entries s_splot and s_cplot
// save the scatterplot (Chart1) and the cut-score graph (Chart2), the Print menu entries p_splot
// and p_cplot print them through the preview, and any mouse press on a graph copies it.
#pragma once

#include <QObject>

class Chart;
class DialogService;
class OutputNotices;
class QAction;
class QString;
class QWidget;
struct RunState;
namespace marlox {
class SaveFolders;
}

class GraphOutputCommands : public QObject
{
    Q_OBJECT

public:
    // A graph and its Save and Print menu entries.
    struct Graph
    {
        Chart *chart;
        QAction *saveEntry;
        QAction *printEntry;
    };

    // window is hidden while a print preview stands in for it.
    GraphOutputCommands(const Graph &scatterplot, const Graph &cutScoreGraph, QWidget &window,
                        const RunState &run, marlox::SaveFolders &folders, DialogService &dialogs,
                        OutputNotices &notices);

    void saveScatterplot();
    void saveCutScoreGraph();
    void printScatterplot();
    void printCutScoreGraph();
    void copyScatterplot();
    void copyCutScoreGraph();

private:
    void saveGraph(Chart &chart, const QString &caption, const QString &defaultName);
    void printGraph(Chart &chart, const QString &caption);
    void copyGraph(Chart &chart);

    Chart &m_scatterplot;
    Chart &m_cutScoreGraph;
    QWidget &m_window;
    const RunState &m_run;
    marlox::SaveFolders &m_folders;
    DialogService &m_dialogs;
    OutputNotices &m_notices;
    // The file type chosen in the last graph save dialog, of either graph: the next one offers it.
    int m_chosenFileType = 1;
};
