// The main window: the setup, results and cut-score pages, both graphs and the state that the
// other windows share. Its handlers live beside the subsystem they serve: start-up here in app/,
// the "Compute" command in generation/.
#pragma once

#include "core/app/run_state.h"
#include "core/cutscore/cut_consequences.h"
#include "core/generation/bubble_table.h"
#include "core/generation/data_table_view.h"
#include "core/generation/regression_line.h"
#include "core/generation/run_settings.h"
#include "core/generation/sample.h"
#include "core/generation/sample_statistics.h"
#include "core/generation/settings_checks.h"
#include "ui/app/style_dialog_link.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class MainWindow;
}
class StringGrid;
class ProgressIndicator;
class SplashPanel;
class QTabWidget;
class QPushButton;
class QLabel;
class QAction;
class EventPump;
class Chart;
class FloatSpinEdit;
class ComparisonPanel;
class Series;
class NoticeBox;
class PageTabs;
class RunActivity;
class SaveAndPrintEntries;
class GraphToolsPanel;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The state of the run that the pages and the other windows share.
    RunState &run() { return m_run; }
    const RunState &run() const { return m_run; }

    // Controls that other windows and tests reach.
    StringGrid *sgrid() const;
    StringGrid *xgrid() const;
    StringGrid *ygrid() const;
    StringGrid *rgrid() const;
    StringGrid *cordat() const;
    StringGrid *agrid() const;
    // The comparison of two hypothetical tests on the consequences page.
    ComparisonPanel *comparison() const { return m_comparison; }
    Chart *Chart1() const;
    Chart *Chart2() const;
    QPushButton *computeButton() const;
    ProgressIndicator *prog() const;
    QTabWidget *pager() const;
    QLabel *label(const char *name) const;
    // Any named control of the window, for the other windows and for tests.
    template <typename T> T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name));
    }
    QAction *menuEntry(const char *name) const;
    SplashPanel *splash1() const { return m_splash; }
    // The transient notices that confirm copies and table prints.
    NoticeBox *smbox() const { return m_smbox; }
    enum class NoticeVariant { Standard, GraphCopy, Print };
    // Shows text in a notice of that variant; s1 keeps the text.
    void showNotice(const QString &text, NoticeVariant variant);

    // Working fields of the output commands: the chosen file name, its folder, the extension
    // test and the last notice text.
    QString fname;
    QString spath;
    QString s1;

    // The style dialogs' side of a run; a neutral link until they are installed.
    void setStyleDialogLink(StyleDialogLink *link);
    // The graph tools beside the graph pages; their buttons open the style dialogs.
    GraphToolsPanel &graphTools() const { return *m_graphTools; }

    // True while "Compute" or a data save runs; commands that touch the sample wait for its end.
    bool isRunning() const;
    // The longest time the last run or data save went without letting the window process
    // events, in ms.
    qint64 lastRunLongestEventGap() const;
    // The generator's state right after the last run seeded it: the sample can be drawn again
    // from it.

public slots:
    void FormCreate();
    void FormActivate();
    void ComputeClick();
    void Clear_Results();
    void clear_all_series();
    void xgridCheckBoxClick();
    void ygridCheckBoxClick();

    // Cut consequences.
    void xcutregression();
    void ycutregression();
    void xycutregression();
    void agridX_clear();
    void agridY_clear();
    void agridXY_clear();
    void Clear_dichot();

    // Cut controls.
    void xcutboxClick();
    void ycutboxClick();
    void xcutbox2Click();
    void ycutbox2Click();
    void xcutChange();
    void ycutChange();
    void xcut2Change();
    void ycut2Change();
    void stickyClick();
    void sticky2Click();

    // Reset to defaults.
    void ClearAllResettoDefaults1Click();

    // Help menu.
    void Option31Click();
    void Option41Click();

    // Pages.
    void AdvSmoothTabPager12Show();
    void corplotShow();
    void corplotHide();
    void AdvSmoothTabPage2Show();
    void cutplotShow();

    // Output: the data file, table prints and table copies.
    void s_cordatClick();
    void p_table1Click();
    void p_table2Click();
    void sgridRightClickCell(int col, int row);
    void xgridRightClickCell(int col, int row);
    void ygridRightClickCell(int col, int row);
    void rgridRightClickCell(int col, int row);
    void agridRightClickCell(int col, int row);
    void bgridRightClickCell(int col, int row);

    // Graph files, graph printing and graph copies.
    void s_splotClick();
    void s_cplotClick();
    void p_splotClick();
    void p_cplotClick();
    void Chart1MouseDown();
    void Chart2MouseDown();

protected:
    void showEvent(QShowEvent *event) override;
    // Closing ends the program; during a run the close waits until the run has stopped.
    void closeEvent(QCloseEvent *event) override;

private:
    void placeOnScreen();
    void designGrids();
    void designPages();
    void designConsequencesGrid();
    void styleConsequencesGrid();
    void designCutControls();
    void connectCutControls();
    marlox::CutInputs cutInputs() const;
    void applyCutRegression(const marlox::CutRegression &result, StyleDialogLink::LineBox box);
    void agridtotal(const QList<marlox::GridCellText> &totalColumn);
    std::array<QWidget *, 9> dichotCells() const;
    void setConsequencesTabVisible(bool visible);
    void enableCutScoreEntries();
    void switchCutOff(Series &cutLine, Series &aboveLine);
    void drawCutLine(Qt::Orientation axis, double cut);
    void cutValueChanged(Qt::Orientation axis, double v, FloatSpinEdit *copy);
    void pagerCurrentChanged(int index);
    void selectComparisonResultCell();
    void createMenus();
    void createConnections();
    void styleStartupGrids();
    void writeDefaultAxisValues(StringGrid *grid);
    void emptyDataTable(int rowCount);
    void connectOutputCommands();
    void copyGrid(StringGrid *grid, const QString &notice);
    void writeDataFile(const QString &fileName, bool commaDelimited);
    void connectGraphOutput();
    void saveGraph(Chart &chart, const QString &caption, const QString &defaultName);
    void printGraph(Chart &chart, const QString &caption);
    void copyGraph(Chart &chart);

    // The phases of a run.
    void runCompute();
    void resetForRun();
    void dropCutsNotKept();
    void readRunSettings();
    bool settingsAccepted();
    void focusGrid(marlox::SetupGrid grid);
    void prepareRun();
    void progressHook();
    void processEventsNow();
    void stopIfClosing() const;
    void setProgressShown(bool shown);
    void showRunResults();
    void writeRunTitles();
    void writeRunIncrements();
    void showTitlesOnGraphs();
    void writeAxisRanges();
    void plotThinnedScatter();
    void writeActualColumns();
    void writeRegression();
    void drawFitLine();
    void showDataTable();
    void drawEllipse();
    void endRun();
    void redrawKeptCuts();

    std::unique_ptr<Ui::MainWindow> ui;
    RunState m_run;
    std::unique_ptr<PageTabs> m_tabs;
    std::unique_ptr<SaveAndPrintEntries> m_entries;
    std::unique_ptr<RunActivity> m_activity;
    std::unique_ptr<GraphToolsPanel> m_graphTools;
    std::unique_ptr<StyleDialogLink> m_neutralStyleLink;
    StyleDialogLink *styleLink = nullptr;
    SplashPanel *m_splash = nullptr;
    NoticeBox *m_smbox = nullptr;
    ComparisonPanel *m_comparison = nullptr;
    bool m_activated = false;
    int m_shownPage = 0;
    int m_graphFileType = 1; // the graph save dialog's file type, kept for the next save
};

// The one main window of the program, created first by the program body.
extern MainWindow *Form1;
