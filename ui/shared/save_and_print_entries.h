// The seven entries of the Save and Print menus that need results: the two graphs, the data and
// the two sets of tables. A completed run offers those of the scatterplot, the data and the setup
// tables; a cut adds those of the cut-score graph and tables.
#pragma once

class QAction;

class SaveAndPrintEntries
{
public:
    struct Entries
    {
        QAction *saveScatterplot;
        QAction *saveCutScoreGraph;
        QAction *saveData;
        QAction *printScatterplot;
        QAction *printCutScoreGraph;
        QAction *printSetupTables;
        QAction *printCutScoreTables;
    };

    explicit SaveAndPrintEntries(const Entries &entries) : m_entries(entries) {}

    void enableAll() { setAll(true); }
    void disableAll() { setAll(false); }
    // The entries of the cut-score graph and the cut-score tables only.
    void setCutScoreEntriesEnabled(bool enabled);

private:
    void setAll(bool enabled);

    Entries m_entries;
};
