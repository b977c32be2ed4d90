// The output part of the main window: the data, the tables and the graphs saved, printed and
// copied, and the notices that confirm the copies and the table prints. One class per concern,
// each connecting its own controls; this class builds them and owns the notices they share.
//
// Controls: s_splot, s_cplot, s_cordat, p_splot, p_cplot, p_table1, p_table2.
#pragma once

#include "ui/output/data_save_command.h"
#include "ui/output/graph_output_commands.h"
#include "ui/output/grid_copy_commands.h"
#include "ui/output/output_grids.h"
#include "ui/output/output_notices.h"
#include "ui/output/table_print_commands.h"
#include "ui/shared/save_and_print_entries.h"

class Chart;
class DialogService;
class QWidget;
class RunActivity;
class StringGrid;
struct RunState;
namespace marlox {
class SaveFolders;
}

class OutputCommands
{
public:
    struct Controls
    {
        SaveAndPrintEntries::Entries entries;
        OutputGrids grids;
        StringGrid *dataTable;
        Chart *scatterplot;
        Chart *cutScoreGraph;
    };

    // window is the main window, hidden while a graph's print preview stands in for it; a data
    // save holds activity's run lock. Every save offers the folder of folders and has it
    // remember the saved file's folder.
    OutputCommands(const Controls &controls, QWidget &window, const RunState &run,
                   marlox::SaveFolders &folders, DialogService &dialogs, RunActivity &activity);

private:
    // First, so that it outlives the commands that show notices.
    OutputNotices m_notices;
    DataSaveCommand m_dataSave;
    TablePrintCommands m_tablePrints;
    GridCopyCommands m_gridCopies;
    GraphOutputCommands m_graphOutput;
};
