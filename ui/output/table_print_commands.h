// "Tables: Correlation Setup" and "Tables: Cut-Score diagnostics" on the Print menu: the grids of
// a page, each below its own heading, on one page of the current printer, confirmed by a notice.
// The entries' object names are p_table1 and p_table2.
#pragma once

#include "ui/output/output_grids.h"

#include <QObject>

class DialogService;
class OutputNotices;
class QAction;

class TablePrintCommands : public QObject
{
    Q_OBJECT

public:
    TablePrintCommands(QAction &printSetupTablesEntry, QAction &printCutScoreTablesEntry,
                       const OutputGrids &grids, DialogService &dialogs, OutputNotices &notices);

    // The setup, axis and regression grids on one portrait page.
    void printSetupTables();
    // The consequences and comparison grids on one landscape page.
    void printCutScoreTables();

private:
    OutputGrids m_grids;
    DialogService &m_dialogs;
    OutputNotices &m_notices;
};
