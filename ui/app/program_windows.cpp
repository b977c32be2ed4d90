#include "ui/app/program_windows.h"

#include "ui/app/about_window.h"
#include "ui/app/main_window.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/cut_score_calculator.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/graphs/style_dialogs_adapter.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/dialog_service.h"

ProgramWindows::ProgramWindows()
{
    m_form1 = std::make_unique<MainWindow>();
    Form1 = m_form1.get();
    // The style dialogs restyle both graphs and share the run's titles and increments.
    RunState &run = m_form1->run();
    const GraphPair graphs{*m_form1->Chart1(), *m_form1->Chart2()};
    const QString &programTitle = run.paths.formtitle;
    m_form4 = std::make_unique<LinesDialog>(graphs, programTitle, m_form1.get());
    Form4 = m_form4.get();
    m_form2 = std::make_unique<TitlesDialog>(graphs, run.titles, programTitle, m_form1.get());
    Form2 = m_form2.get();
    m_form3 = std::make_unique<AxesDialog>(graphs, run.increments, run.statistics, programTitle,
                                           m_form1.get());
    Form3 = m_form3.get();
    m_styleLink = std::make_unique<StyleDialogsAdapter>(*m_form2, *m_form3, *m_form4);
    m_form1->setStyleDialogLink(m_styleLink.get());
    m_form1->graphTools().setStyleDialogs(*m_form2, *m_form3, *m_form4);
    m_form5 = std::make_unique<AboutWindow>(m_form1.get());
    Form5 = m_form5.get();
    m_form7 = std::make_unique<CutScoreCalculator>(*m_form1->comparison(), dialogService(),
                                                   m_form1.get());
    Form7 = m_form7.get();
    m_form1->comparison()->setCalculator(m_form7.get());
}

ProgramWindows::~ProgramWindows()
{
    Form7 = nullptr;
    m_form7.reset();
    Form5 = nullptr;
    m_form5.reset();
    m_form1->setStyleDialogLink(nullptr);
    m_styleLink.reset();
    Form3 = nullptr;
    m_form3.reset();
    Form2 = nullptr;
    m_form2.reset();
    Form4 = nullptr;
    m_form4.reset();
    Form1 = nullptr;
    m_form1.reset();
}
