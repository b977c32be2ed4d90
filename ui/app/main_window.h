// The main window: the shell that builds the four pages from the window design, owns the run's
// state and the parts that work on it, and wires them together. The README lists which part holds
// which control. Controls: pager, AdvGlowButton4, AdvGlowMenuButton2, Printbutton, Tools_button.
#pragma once

#include "core/app/run_state.h"
#include "core/kernel/seed_source.h"
#include "core/output/save_folders.h"

#include <QMainWindow>
#include <memory>
#include <utility>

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
class QDialog;
class Chart;
class DialogService;
class ComparisonPanel;
class OutputCommands;
class PageTabs;
class RunActivity;
class SaveAndPrintEntries;
class RunResultsView;
class ComputeCommand;
class CutScorePages;
class StyleDialogs;
class GraphToolsPanel;
class SetupPage;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Each run's generator starts where the seed source says: the clock, unless a test fixes it.
    // Every modal or external step of the window and its parts goes through dialogs.
    explicit MainWindow(DialogService &dialogs, marlox::SeedSource seeds = marlox::clockSeeds(),
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // The state of the run that the pages and the other windows share; each of the window's parts
    // writes its own part of it.
    const RunState &run() const { return m_run; }
    // The folders the save dialogs offer; start-up finds them, and tests point them elsewhere.
    const marlox::SaveFolders &saveFolders() const { return m_saveFolders; }
    void useSaveFolders(marlox::SaveFolders folders) { m_saveFolders = std::move(folders); }

    // Controls that other windows and tests reach.
    StringGrid *sgrid() const;
    StringGrid *xgrid() const;
    StringGrid *ygrid() const;
    StringGrid *rgrid() const;
    StringGrid *cordat() const;
    StringGrid *agrid() const;
    // The comparison of two hypothetical tests on the consequences page.
    ComparisonPanel *comparison() const { return m_comparison; }
    // The cut controls and what they compute.
    CutScorePages &cutScorePages() const { return *m_cutScores; }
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
    SplashPanel *splash() const { return m_splash; }

    // Builds the window's parts on the style dialogs, which ProgramWindows builds on this
    // window's graphs; then the window shows its start state.
    void composeParts(StyleDialogs &styleDialogs);
    // The graph tools beside the graph pages; their buttons open the style dialogs.
    GraphToolsPanel &graphTools() const { return *m_graphTools; }
    // The window that "About" shows; none until the program's windows are built.
    void setAboutWindow(QDialog *about) { m_about = about; }

    // True while "Compute" or a data save runs, or a cut pass sums a large sample beside the
    // window; commands that touch the sample wait for its end.
    bool isRunning() const;
    // The longest time the last run or data save went without letting the window process
    // events, in ms.
    qint64 lastRunLongestEventGap() const;
    // How long a run or a data save goes on before it lets the window process events again, in
    // ms; at 0 every step of it does (tests use that to act in the middle of a short run).
    void setRunEventInterval(int milliseconds);

protected:
    void showEvent(QShowEvent *event) override;
    // Closing ends the program; during a run the close waits until the run has stopped.
    void closeEvent(QCloseEvent *event) override;

private:
    void placeOnScreen();
    void designPages();
    void createCutScorePages();
    void createMenus();
    void createConnections();
    // What a started program shows before its window appears.
    void setStartState();

    // What showing or leaving a page does.
    void pagerCurrentChanged(int index);
    void setupPageShown();
    void scatterplotPageShown();
    void scatterplotPageLeft();
    void consequencesPageShown();
    void cutScoreGraphPageShown();

    // "Clear data and Reset all controls to Defaults".
    void resetToDefaults();
    // The Help menu.
    void openHelp();
    void showAbout();

    std::unique_ptr<Ui::MainWindow> ui;
    DialogService &m_dialogs;
    RunState m_run;
    marlox::SaveFolders m_saveFolders;
    std::unique_ptr<PageTabs> m_tabs;
    std::unique_ptr<SaveAndPrintEntries> m_entries;
    std::unique_ptr<RunActivity> m_activity;
    std::unique_ptr<RunResultsView> m_results;
    std::unique_ptr<ComputeCommand> m_compute;
    std::unique_ptr<GraphToolsPanel> m_graphTools;
    std::unique_ptr<SetupPage> m_setup;
    // The style dialogs, built on this window's graphs before its parts.
    StyleDialogs *m_styleDialogs = nullptr;
    marlox::SeedSource m_seeds;
    std::unique_ptr<CutScorePages> m_cutScores;
    SplashPanel *m_splash = nullptr;
    std::unique_ptr<OutputCommands> m_output;
    ComparisonPanel *m_comparison = nullptr;
    QDialog *m_about = nullptr;
    bool m_activated = false;
    int m_shownPage = 0;
};
