// The output commands' hook-up in the main window: the Save and Print menu entries for the data
// and the tables, the grids' right-click copies, and the notice box that confirms them.
#include "app/Marlox_Unit1.h"

#include "cutscore/comparison_panel.h"
#include "platform/bgr_color.h"
#include "platform/guarded_action.h"
#include "platform/notice_box.h"
#include "platform/string_grid.h"

void TForm1::connectOutputCommands()
{
    m_smbox = new NoticeBox(this);
    connect(menuEntry("s_cordat"), &QAction::triggered, this, guarded([this] { s_cordatClick(); }));
    connect(menuEntry("p_table1"), &QAction::triggered, this, guarded([this] { p_table1Click(); }));
    connect(menuEntry("p_table2"), &QAction::triggered, this, guarded([this] { p_table2Click(); }));

    using Handler = void (TForm1::*)(int, int);
    const std::pair<StringGrid *, Handler> copies[] = {
        {sgrid(), &TForm1::sgridRightClickCell},
        {xgrid(), &TForm1::xgridRightClickCell},
        {ygrid(), &TForm1::ygridRightClickCell},
        {rgrid(), &TForm1::rgridRightClickCell},
        {agrid(), &TForm1::agridRightClickCell},
        {comparison()->grid(), &TForm1::bgridRightClickCell},
    };
    for (const auto &[grid, handler] : copies) {
        connect(grid, &StringGrid::rightClickCell, this, [this, handler](int col, int row) {
            runGuarded([&] { (this->*handler)(col, row); });
        });
    }
}

void TForm1::showNotice(const QString &text, NoticeVariant variant)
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
