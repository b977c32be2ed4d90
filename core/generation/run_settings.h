// What the user asked "Compute" for: the last settings read from the setup grids.
#pragma once

#include <QString>

namespace marlox {

// How an axis's values are drawn: as reals, or rounded to whole numbers ("Integers"
// in the setup grids and the axis titles).
enum class NumberKind { Reals, Integers };

struct RunSettings
{
    double r = 0.0;        // required correlation
    int sampleSize = 1000; // N (Samplesize)
    int points = 1000;     // cases to plot
    int iterations = 200;  // resamples between two questions
    double xMean = 0.0, xSd = 1.0, xMin = -8.0, xMax = 8.0;
    double yMean = 0.0, ySd = 1.0, yMin = -8.0, yMax = 8.0;
    NumberKind xNumberKind = NumberKind::Reals; // Xnumtype
    NumberKind yNumberKind = NumberKind::Reals; // Ynumtype

    bool xIntegers() const { return xNumberKind == NumberKind::Integers; }
    bool yIntegers() const { return yNumberKind == NumberKind::Integers; }
};

} // namespace marlox
