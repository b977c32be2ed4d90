/*
 * Builds the main window's output commands from its controls and shared services; the table print,
 * grid copy and graph output commands each take a reference to the one OutputNotices held here.
 */
#include "ui/output/output_commands.h"

// Members initialise in declaration order, not in this list's order, so m_notices already exists
// when the later commands bind to it.
OutputCommands::OutputCommands(const Controls &controls, QWidget &window, const RunState &run,
                               marlox::SaveFolders &folders, DialogService &dialogs,
                               RunActivity &activity)
    : m_dataSave(*controls.entries.saveData, *controls.dataTable, run, folders, dialogs, activity),
      m_tablePrints(*controls.entries.printSetupTables, *controls.entries.printCutScoreTables,
                    controls.grids, dialogs, m_notices),
      m_gridCopies(controls.grids, dialogs, m_notices),
      m_graphOutput({controls.scatterplot, controls.entries.saveScatterplot,
                     controls.entries.printScatterplot},
                    {controls.cutScoreGraph, controls.entries.saveCutScoreGraph,
                     controls.entries.printCutScoreGraph},
                    window, run, folders, dialogs, m_notices)
{}
