/*
 * Builds the main window in two stages. The constructor puts the designed content into a
 * borderless scroll area at its designed size, creates the page tabs and the save and print
 * entries, shows the splash panel and styles both graphs. composeParts runs once the style dialogs
 * exist. It builds every other part on shared references to m_run, the grids and the charts, then
 * the menus, the connections and the start state, in a fixed order because later parts take
 * earlier ones by reference. The first showing fits the window to the screen and closes the
 * splash, and closing is held back while the run activity asks for that.
 */
#include "ui/app/main_window.h"

#include "core/app/program_version.h"

#include "ui/shared/page_tabs.h"
#include "ui/shared/run_activity.h"
#include "ui/shared/save_and_print_entries.h"

#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/cut_score_pages.h"
#include "ui/generation/compute_command.h"
#include "ui/generation/run_results_view.h"
#include "ui/generation/setup_page.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/output/output_commands.h"
#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/splash_panel.h"
#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

MainWindow::MainWindow(DialogService &dialogs, marlox::SeedSource seeds, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()), m_dialogs(dialogs),
      m_seeds(std::move(seeds))
{
    ui->setupUi(this);
    // Every page is laid out at fixed places, and the graphs' size is the size of their saved
    // files: the content keeps its designed size. It lies in a scroll area, so that on a screen
    // too small for it the window can be smaller and every control still be reached.
    const QSize designed = size();
    // Fixing the content's size stops the scroll area from squeezing it; when the viewport is
    // smaller, scroll bars appear instead.
    ui->centralWidget->setFixedSize(designed);
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("contentScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // takeCentralWidget hands the designed content out of the main window so that the scroll area
    // can own it; the scroller then takes its place.
    scroller->setWidget(takeCentralWidget());
    setCentralWidget(scroller);
    // With no frame on the scroller, the window at the designed size shows the whole content
    // without scroll bars; placeOnScreen may shrink it later.
    setFixedSize(designed);
    m_tabs = std::make_unique<PageTabs>(*ui->pager, *ui->AdvSmoothTabPager12, *ui->corplot,
                                        *ui->AdvSmoothTabPage2, *ui->cutplot);
    m_entries = std::make_unique<SaveAndPrintEntries>(
        SaveAndPrintEntries::Entries{ui->s_splot, ui->s_cplot, ui->s_cordat, ui->p_splot,
                                     ui->p_cplot, ui->p_table1, ui->p_table2});
    // The splash panel shows while the rest of the window is built.
    m_splash = new SplashPanel(this);
    // Qt::Window makes the splash a separate top-level window, yet as a child it is still deleted
    // with the main window.
    m_splash->setWindowFlag(Qt::Window);
    m_splash->showSplash();
    designScatterplot(*ui->Chart1);
    designCutScoreGraph(*ui->Chart2);
    // The caption is kept in m_run so that ProgramWindows can hand the same string to the lines,
    // titles and axes dialogs as their programTitle.
    m_run.paths.windowCaption = QStringLiteral("MarLox v.") + marlox::programVersion();
    setWindowTitle(m_run.paths.windowCaption);
}

// Must run once, after construction and before the window shows: showEvent uses m_setup, and
// isRunning and closeEvent dereference m_activity, all of which stay null until here.
void MainWindow::composeParts(StyleDialogs &styleDialogs)
{
    // Each part gets its own view of m_run through a SetupChoices, ShownResults or DrawnSample
    // reference, and gets the whole m_run beside it where it needs more.
    m_setup = std::make_unique<SetupPage>(SetupGrids{*ui->sgrid, *ui->xgrid, *ui->ygrid},
                                          static_cast<SetupChoices &>(m_run));
    m_setup->designGrids();
    m_graphTools = std::make_unique<GraphToolsPanel>(
        GraphToolsPanel::Controls{.panel = ui->graphtools,
                                  .plotType = ui->graphtype,
                                  .plotTypeNote = ui->Label3,
                                  .zoomInButton = ui->AdvGlowButton2,
                                  .zoomOutButton = ui->AdvGlowButton3,
                                  .resetZoomButton = ui->AdvGlowButton1,
                                  .symbolFill = ui->symbcolor,
                                  .symbolOutline = ui->symb_bordercolor,
                                  .symbolStyle = ui->symbol,
                                  .symbolOutlineWidth = ui->symborderwidth,
                                  .symbolSize = ui->symbsize,
                                  .panelColor = ui->outside,
                                  .backWallColor = ui->inside,
                                  .dialogButtonGroup = ui->AdvToolBar5,
                                  .titlesButton = ui->editgraphtext,
                                  .axesButton = ui->Editgraphlabels,
                                  .linesButton = ui->editgraphlines},
        *ui->Chart1, *ui->Chart2, m_run, m_dialogs, styleDialogs);
    // Stored before createCutScorePages, which dereferences it.
    m_styleDialogs = &styleDialogs;
    designPages();
    createCutScorePages();
    // The panel is owned through its Qt parent, the comparison area, hence the raw pointer; it
    // must exist before RunActivity and OutputCommands, which take its button and grid.
    m_comparison =
        new ComparisonPanel({*ui->sgrid, *ui->xgrid, *ui->ygrid}, m_dialogs, ui->comparisonArea);
    ui->comparisonArea->layout()->addWidget(m_comparison);
    // Everything through which a user could read or change the sample, the settings or the
    // results is off while a run or a data save lasts.
    m_activity = std::make_unique<RunActivity>(
        *this, *ui->prog,
        QList<QWidget *>{ui->Compute, ui->PageMenu, ui->sgrid, ui->xgrid, ui->ygrid, ui->cutToolbar,
                         ui->cutToolbar2, m_comparison->autofillButton()});
    // Needs m_cutScores from createCutScorePages above; handing the cut pages the run activity
    // lets their passes hold it, which is how isRunning also covers a cut pass.
    m_cutScores->holdDuringPasses(*m_activity);
    m_results = std::make_unique<RunResultsView>(
        RunResultsView::Widgets{ui->rgrid, ui->cordat, ui->Label1, ui->Label2},
        SetupGrids{*ui->sgrid, *ui->xgrid, *ui->ygrid}, static_cast<ShownResults &>(m_run), m_run,
        *ui->Chart1, *ui->Chart2, styleDialogs);
    // The Neighbours lambdas capture this and look up m_cutScores and m_graphTools only when
    // ComputeCommand calls them, so ComputeCommand holds no pointers to those parts.
    m_compute = std::make_unique<ComputeCommand>(
        ComputeCommand::Widgets{ui->Compute, ui->prog},
        SetupGrids{*ui->sgrid, *ui->xgrid, *ui->ygrid}, *m_setup, static_cast<DrawnSample &>(m_run),
        m_run, *m_results, *ui->Chart1, *ui->Chart2, m_dialogs, *m_tabs, *m_entries, *m_activity,
        ComputeCommand::Neighbours{[this] { m_cutScores->dropCutsNotKept(); },
                                   [this] { m_cutScores->redrawKeptCuts(); },
                                   [this] { m_graphTools->showStandardPlot(); },
                                   [this] { m_graphTools->forgetPlottedBubbles(); }},
        m_seeds);
    createMenus();
    createConnections();
    m_output = std::make_unique<OutputCommands>(
        OutputCommands::Controls{
            {ui->s_splot, ui->s_cplot, ui->s_cordat, ui->p_splot, ui->p_cplot, ui->p_table1,
             ui->p_table2},
            {ui->sgrid, ui->xgrid, ui->ygrid, ui->rgrid, ui->agrid, m_comparison->grid()},
            ui->cordat,
            ui->Chart1,
            ui->Chart2},
        *this, m_run, m_saveFolders, m_dialogs, *m_activity);
    // Last, since it uses the setup page, the graph tools, the tabs and the entries built above.
    setStartState();
}

// Defined here, where the includes make every type held by a unique_ptr complete.
MainWindow::~MainWindow() = default;

StringGrid *MainWindow::sgrid() const
{
    return ui->sgrid;
}
StringGrid *MainWindow::xgrid() const
{
    return ui->xgrid;
}
StringGrid *MainWindow::ygrid() const
{
    return ui->ygrid;
}
StringGrid *MainWindow::rgrid() const
{
    return ui->rgrid;
}
StringGrid *MainWindow::cordat() const
{
    return ui->cordat;
}
StringGrid *MainWindow::agrid() const
{
    return ui->agrid;
}
Chart *MainWindow::Chart1() const
{
    return ui->Chart1;
}
Chart *MainWindow::Chart2() const
{
    return ui->Chart2;
}
QPushButton *MainWindow::computeButton() const
{
    return ui->Compute;
}

ProgressIndicator *MainWindow::prog() const
{
    return ui->prog;
}
QTabWidget *MainWindow::pager() const
{
    return ui->pager;
}

// Searches all descendants for a QLabel of that object name and returns nullptr when there is
// none.
QLabel *MainWindow::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

QAction *MainWindow::menuEntry(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name));
}

void MainWindow::designPages()
{
    // Light pages for the tables, dark ones for the graphs, whose notes are white.
    const QString light = QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F4F4, stop:0.6 white, "
        "stop:1 silver);");
    const QString dark = QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 black, stop:1 silver);");
    // WA_StyledBackground makes these plain widgets paint the style sheet's background, and the
    // #objectName selector keeps the gradient off the controls inside each page.
    for (QWidget *page : {ui->AdvSmoothTabPager12, ui->AdvSmoothTabPage2}) {
        page->setAttribute(Qt::WA_StyledBackground);
        page->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(page->objectName(), light));
    }
    for (QWidget *page : {ui->corplot, ui->cutplot}) {
        page->setAttribute(Qt::WA_StyledBackground);
        page->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(page->objectName(), dark));
    }
    // These notes sit on the dark pages, so they are white and have no background of their own.
    for (QLabel *note : {ui->Label5, ui->Label6})
        note->setStyleSheet(QStringLiteral(
            "font-family: Calibri; font-style: italic; font-size: 15px; color: white; "
            "background: transparent;"));
}

void MainWindow::createCutScorePages()
{
    const CutScorePages::Widgets widgets{
        {ui->xcutbox, ui->xcut, ui->ycutbox, ui->ycut, ui->sticky},
        {ui->xcutbox2, ui->xcut2, ui->ycutbox2, ui->ycut2, ui->sticky2},
        {ui->agrid,
         {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4},
         ui->Label26,
         {ui->Label27, ui->Label28, ui->Label29, ui->Label30}}};
    // m_styleDialogs must already be set, and composeParts sets it just before this call.
    m_cutScores = std::make_unique<CutScorePages>(widgets, m_run.cuts, m_run, *ui->Chart2,
                                                  *m_styleDialogs, *m_tabs, *m_entries, m_dialogs);
}

void MainWindow::createMenus()
{
    // A null entry becomes a separator; the menu is a child of its button and is deleted with it.
    const auto menuFor = [this](QToolButton *button, std::initializer_list<QAction *> entries) {
        auto *menu = new QMenu(button);
        for (QAction *entry : entries) {
            if (entry)
                menu->addAction(entry);
            else
                menu->addSeparator();
        }
        button->setMenu(menu);
    };
    // Each list gives the menu's order; here that is two entries, a separator, then the third.
    menuFor(ui->AdvGlowMenuButton2, {ui->s_splot, ui->s_cplot, nullptr, ui->s_cordat});
    menuFor(ui->Printbutton, {ui->p_splot, ui->p_cplot, nullptr, ui->p_table1, ui->p_table2});
    menuFor(ui->Tools_button, {ui->Option31, ui->Option41});

    // Small pictures from the style's own set.
    const auto icon = [this](QStyle::StandardPixmap pixmap) {
        return style()->standardIcon(pixmap);
    };
    for (QToolButton *button : {ui->AdvGlowMenuButton2, ui->Printbutton, ui->Tools_button})
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->AdvGlowMenuButton2->setIcon(icon(QStyle::SP_DialogSaveButton));
    ui->Printbutton->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    ui->Tools_button->setIcon(icon(QStyle::SP_DialogHelpButton));
    for (QAction *entry : {ui->s_splot, ui->s_cplot, ui->p_splot, ui->p_cplot})
        entry->setIcon(icon(QStyle::SP_FileDialogContentsView));
    for (QAction *entry : {ui->s_cordat, ui->p_table1, ui->p_table2})
        entry->setIcon(icon(QStyle::SP_FileDialogListView));
    ui->Option31->setIcon(icon(QStyle::SP_DialogHelpButton));
    ui->Option41->setIcon(icon(QStyle::SP_MessageBoxInformation));
}

void MainWindow::createConnections()
{
    // The new index is passed on through runGuarded with the dialog service, while the other
    // handlers are wrapped by guarded.
    connect(ui->pager, &QTabWidget::currentChanged, this, [this](int index) {
        runGuarded(m_dialogs, [this, index] { pagerCurrentChanged(index); });
    });
    connect(ui->AdvGlowButton4, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { resetToDefaults(); }));
    connect(ui->Option31, &QAction::triggered, this, guarded(m_dialogs, [this] { openHelp(); }));
    connect(ui->Option41, &QAction::triggered, this, guarded(m_dialogs, [this] { showAbout(); }));
    // A click on a check box in an axis grid makes the setup page read that axis's boxes again:
    // the x grid as Qt::Horizontal, the y grid as Qt::Vertical.
    connect(ui->xgrid, &StringGrid::checkBoxClicked, this,
            guarded(m_dialogs, [this] { m_setup->readAxisBoxes(Qt::Horizontal); }));
    connect(ui->ygrid, &StringGrid::checkBoxClicked, this,
            guarded(m_dialogs, [this] { m_setup->readAxisBoxes(Qt::Vertical); }));
}

void MainWindow::placeOnScreen()
{
    // With no screen yet, the window keeps its size and place.
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    // Centred in the room the screen leaves for windows. A room smaller than the window gets a
    // window of its size whose content scrolls, its frame's top left corner in the room's.
    const QRect room = screen->availableGeometry();
    // frame is what the window system adds around the client area; for example, a 1016x739 frame
    // geometry around a 1000x700 window gives 16x39.
    const QSize frame = frameGeometry().size() - size();
    const QSize designed = ui->centralWidget->size();
    // boundedTo shrinks each side on its own: designed 1300x800 in a 1280x720 room with a 16x39
    // frame becomes 1264x681, and the content then scrolls.
    setFixedSize(designed.boundedTo(room.size() - frame));
    const QSize outer = size() + frame;
    // In a 1920x1040 room, a 1016x739 outer size starts 452 right of and 150 below the room's
    // corner; when the outer size fills the room, max keeps both offsets at 0.
    move(room.left() + std::max(0, (room.width() - outer.width()) / 2),
         room.top() + std::max(0, (room.height() - outer.height()) / 2));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_activated limits this work to the first showing; hiding and showing the window again skips
    // it.
    if (!m_activated) {
        placeOnScreen();
        // The first showing: the splash panel closes and the window becomes active for the
        // first and only time that resets the required-correlation cell.
        m_activated = true;
        m_splash->close();
        m_setup->clearRequiredCorrelation();
    }
}

// This and the next two methods forward to the RunActivity built in composeParts.
bool MainWindow::isRunning() const
{
    return m_activity->isRunning();
}

qint64 MainWindow::lastRunLongestEventGap() const
{
    return m_activity->lastLongestEventGap();
}

void MainWindow::setRunEventInterval(int milliseconds)
{
    m_activity->setEventInterval(milliseconds);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A run cannot end inside this handler, which it called while pumping events: it is told to
    // stop at its next progress tick (a data save finishes first), and the window closes once the
    // command has let go of it.
    if (m_activity->holdClose()) {
        // Ignoring the event leaves the window open for now.
        event->ignore();
        return;
    }
    // Otherwise the base class accepts the event and the window closes.
    QMainWindow::closeEvent(event);
}
