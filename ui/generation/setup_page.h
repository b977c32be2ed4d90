// The three setup grids of "Correlation Setup & Data" as the user meets them: their design and
// start-up values, the check boxes "Diagnostic Axis Title" and "Integer Values Only" that set the
// run's axis titles and axis types, and their reset. It alone writes the run's settings: "Compute"
// has it read them from the grids.
//
// Controls: sgrid, xgrid, ygrid.
#pragma once

#include "ui/generation/setup_grids.h"

#include <Qt>

struct SetupChoices;

class SetupPage
{
public:
    SetupPage(SetupGrids grids, SetupChoices &choices);

    // Columns, captions, read-only cells and styling of the three grids.
    void designGrids();
    // The settings a started program shows, which the run state takes over.
    void showStartValues();
    // What "Compute" runs with: the Specified column of the three grids; the typed correlation
    // is written back as the grid shows numbers.
    void readRunSettings();
    // Re-reads both check boxes of one axis' grid into the run state.
    void readAxisBoxes(Qt::Orientation axis);
    // The required correlation starts empty once the window is first shown.
    void clearRequiredCorrelation();
    // Every cell back to its start value and both check boxes cleared.
    void resetToDefaults();
    // Leaves the required correlation's cell open for typing, the other grids unselected.
    void editRequiredCorrelation();

private:
    void styleGrids();
    // The default values in the Specified columns, both check boxes cleared, and the axis types
    // and titles that the run state takes from them.
    void writeDefaultValues();

    SetupGrids m_grids;
    SetupChoices &m_choices;
};
