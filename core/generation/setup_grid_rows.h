// The rows and columns of the three setup grids: sgrid (the run's settings) and xgrid and ygrid
// (one axis each). The window, the comparison's "Autofill" and the tests address their cells
// through these names. Plain enumerators in structs, as for the result grids: every use hands
// them to the grid's int API or steps through a range of them.
#pragma once

namespace marlox {

struct SetupColumn
{
    enum : int {
        Caption, // the fixed label column
        Specified,
        Actual, // results only
        Count
    };
};

// sgrid.
struct SettingsRow
{
    enum : int {
        Header, // the fixed header row
        RequiredCorrelation,
        SampleSize,
        PlotPoints,
        Iterations,
        Count // the number of rows, the header included
    };
};

// xgrid and ygrid.
struct AxisRow
{
    enum : int {
        Header, // the fixed header row
        Mean,
        Sd,
        Minimum,
        Maximum,
        DiagnosticTitle, // a check box
        IntegersOnly,    // a check box
        Count            // the number of rows, the header included
    };
};

} // namespace marlox
