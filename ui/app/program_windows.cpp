#include "ui/app/program_windows.h"

#include "ui/app/about_window.h"
#include "ui/app/main_window.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/cut_score_calculator.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/graphs/style_dialogs.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/dialog_service.h"

#include <utility>

ProgramWindows::ProgramWindows(DialogService &dialogs, marlox::SeedSource seeds)
{
    m_main = std::make_unique<MainWindow>(dialogs, std::move(seeds));
    // The style dialogs restyle both graphs and keep the titles and increments they edit; the
    // main window's parts are built on them.
    const RunState &run = m_main->run();
    const GraphPair graphs{*m_main->Chart1(), *m_main->Chart2()};
    const QString &programTitle = run.paths.windowCaption;
    m_lines = std::make_unique<LinesDialog>(graphs, programTitle, dialogs, m_main.get());
    m_titles = std::make_unique<TitlesDialog>(graphs, programTitle, dialogs, m_main.get());
    m_axes =
        std::make_unique<AxesDialog>(graphs, run.statistics, programTitle, dialogs, m_main.get());
    m_styleDialogs = std::make_unique<StyleDialogs>(*m_titles, *m_axes, *m_lines);
    m_main->composeParts(*m_styleDialogs);
    m_about = std::make_unique<AboutWindow>(dialogs, m_main.get());
    m_main->setAboutWindow(m_about.get());
    m_calculator =
        std::make_unique<CutScoreCalculator>(*m_main->comparison(), dialogs, m_main.get());
    m_main->comparison()->setCalculator(m_calculator.get());
}

ProgramWindows::~ProgramWindows()
{
    m_main->comparison()->setCalculator(nullptr);
    m_calculator.reset();
    m_main->setAboutWindow(nullptr);
    m_about.reset();
    // The dialogs are children of the main window: they go before it, which calls nothing of
    // them while it goes.
    m_styleDialogs.reset();
    m_axes.reset();
    m_titles.reset();
    m_lines.reset();
    m_main.reset();
}
