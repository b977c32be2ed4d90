// The axis increments and ranges a run gives both graphs. The axes dialog can hold an axis
// (its flag xchange or ychange): the run then keeps the user's range and increment for it.
#pragma once

namespace marlox {

// Every run divides an axis into this many increments.
inline constexpr int kRunIncrementCount = 10;

// The increments both graphs show; a run works them out and the axes dialog edits them.
struct AxisIncrements
{
    int incrementCount = kRunIncrementCount; // nincs
    double xIncrement = 0.0;
    double yIncrement = 0.0;
};

// The axes dialog's range edits take values in [-9999999, 9999998]; setting one clamps.
inline constexpr double kAxisEditLowest = -9999999.0;
inline constexpr double kAxisEditHighest = 9999998.0;

// (maxval - minval) / incrementCount; on a whole-number axis rounded to the nearest whole number
// (ties to even) and at least 1. A real axis with no observed range gets 0.
double axisIncrement(double minval, double maxval, bool integers,
                     int incrementCount = kRunIncrementCount);

// What the axes dialog's edits of one axis show.
struct AxisEdits
{
    double min = 0.0;
    double max = 0.0;
    double inc = 0.0;
};

// What a run does with one axis.
struct RunAxis
{
    double min = 0.0; // range both graphs get
    double max = 0.0;
    double inc = 0.0;               // increment both graphs get
    bool editsTakeObserved = false; // the observed range goes into the dialog's range edits
    bool editsShownValid = false;   // and the edits are repainted white with black text
};

// userHolds is the dialog's flag for the axis, inc the run's own increment (used only when the
// flag is clear). A held axis keeps what its edits show unless the pair is empty or reversed;
// then the observed range is put into the edits and the graphs get what the edits show after
// that, clamped to their limits.
RunAxis axisForRun(bool userHolds, double minval, double maxval, double inc,
                   const AxisEdits &edits);

} // namespace marlox
