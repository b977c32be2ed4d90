/*
 * Switches the results-dependent menu actions held in m_entries, either the three cut-score ones
 * together or all seven at once.
 */
#include "ui/shared/save_and_print_entries.h"

#include <QAction>

void SaveAndPrintEntries::setCutScoreEntriesEnabled(bool enabled)
{
    for (QAction *entry :
         {m_entries.saveCutScoreGraph, m_entries.printCutScoreGraph, m_entries.printCutScoreTables})
        entry->setEnabled(enabled);
}

void SaveAndPrintEntries::setAll(bool enabled)
{
    for (QAction *entry :
         {m_entries.saveScatterplot, m_entries.saveCutScoreGraph, m_entries.saveData,
          m_entries.printScatterplot, m_entries.printCutScoreGraph, m_entries.printSetupTables,
          m_entries.printCutScoreTables})
        entry->setEnabled(enabled);
}
