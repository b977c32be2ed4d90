// The output commands' hook-up in the main window: the Save and Print menu entries for the data
// and the tables, the grids' right-click copies, and the notice box that confirms them.
#include "ui/app/main_window.h"

#include "ui/cutscore/comparison_panel.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/notice_box.h"
#include "ui/platform/string_grid.h"

void MainWindow::connectOutputCommands()
{
    m_smbox = new NoticeBox(this);
    connect(menuEntry("s_cordat"), &QAction::triggered, this, guarded([this] { s_cordatClick(); }));
    connect(menuEntry("p_table1"), &QAction::triggered, this, guarded([this] { p_table1Click(); }));
    connect(menuEntry("p_table2"), &QAction::triggered, this, guarded([this] { p_table2Click(); }));

    using Handler = void (MainWindow::*)(int, int);
    const std::pair<StringGrid *, Handler> copies[] = {
        {sgrid(), &MainWindow::sgridRightClickCell},
        {xgrid(), &MainWindow::xgridRightClickCell},
        {ygrid(), &MainWindow::ygridRightClickCell},
        {rgrid(), &MainWindow::rgridRightClickCell},
        {agrid(), &MainWindow::agridRightClickCell},
        {comparison()->grid(), &MainWindow::bgridRightClickCell},
    };
    for (const auto &[grid, handler] : copies) {
        connect(grid, &StringGrid::rightClickCell, this, [this, handler](int col, int row) {
            runGuarded([&] { (this->*handler)(col, row); });
        });
    }
}

void MainWindow::showNotice(const QString &text, NoticeVariant variant)
{
    NoticeSettings &defaults = m_smbox->defaults();
    const NoticeSettings standard = defaults;
    if (variant != NoticeVariant::Standard)
        defaults.gradientTo = bgrColor(0x00FFFF); // yellow
    if (variant == NoticeVariant::Print)
        defaults.minDurationMs = defaults.maxDurationMs = 1500;
    s1 = text;
    m_smbox->showNotice(text);
    // Later notices are standard again; the one just shown keeps its own copy.
    defaults = standard;
}
