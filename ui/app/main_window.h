// The main window: the setup, results and cut-score pages, both graphs and the state that the
// other windows share. Its handlers live beside the subsystem they serve: start-up here in app/,
// the "Compute" command in generation/.
#pragma once

#include "core/app/run_state.h"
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
class ComparisonPanel;
class Series;
class OutputCommands;
class PageTabs;
class RunActivity;
class SaveAndPrintEntries;
class RunResultsView;
class ComputeCommand;
class CutScorePages;
class StyleDialogRelay;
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
    void xgridCheckBoxClick();
    void ygridCheckBoxClick();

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

protected:
    void showEvent(QShowEvent *event) override;
    // Closing ends the program; during a run the close waits until the run has stopped.
    void closeEvent(QCloseEvent *event) override;

private:
    void placeOnScreen();
    void designGrids();
    void designPages();
    void createCutScorePages();
    void pagerCurrentChanged(int index);
    void selectComparisonResultCell();
    void createMenus();
    void createConnections();
    void styleStartupGrids();
    void writeDefaultAxisValues(StringGrid *grid);

    std::unique_ptr<Ui::MainWindow> ui;
    RunState m_run;
    std::unique_ptr<PageTabs> m_tabs;
    std::unique_ptr<SaveAndPrintEntries> m_entries;
    std::unique_ptr<RunActivity> m_activity;
    std::unique_ptr<RunResultsView> m_results;
    std::unique_ptr<ComputeCommand> m_compute;
    std::unique_ptr<GraphToolsPanel> m_graphTools;
    std::unique_ptr<StyleDialogLink> m_neutralStyleLink;
    StyleDialogLink *styleLink = nullptr;
    // What the parts hold as their style-dialog link: it follows setStyleDialogLink.
    std::unique_ptr<StyleDialogRelay> m_styleRelay;
    std::unique_ptr<CutScorePages> m_cutScores;
    SplashPanel *m_splash = nullptr;
    std::unique_ptr<OutputCommands> m_output;
    ComparisonPanel *m_comparison = nullptr;
    bool m_activated = false;
    int m_shownPage = 0;
};

// The one main window of the program, created first by the program body.
extern MainWindow *Form1;
