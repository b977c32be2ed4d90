// A right click on any cell of a setup, result or comparison grid copies that whole grid to the
// clipboard as HTML (and the same text as plain text), confirmed by a notice. The data table
// (cordat) copies nothing.
#pragma once

#include "ui/output/output_grids.h"

#include <QObject>

class DialogService;
class OutputNotices;
class QString;

class GridCopyCommands : public QObject
{
    Q_OBJECT

public:
    GridCopyCommands(const OutputGrids &grids, DialogService &dialogs, OutputNotices &notices);

    void copySetupGrid();
    void copyXAxisGrid();
    void copyYAxisGrid();
    void copyRegressionGrid();
    void copyConsequencesGrid();
    void copyComparisonGrid();

private:
    void copyGrid(const StringGrid &grid, const QString &notice);

    OutputGrids m_grids;
    DialogService &m_dialogs;
    OutputNotices &m_notices;
};
