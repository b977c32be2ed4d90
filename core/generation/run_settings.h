// What the user asked "Compute" for: the last settings read from the setup grids.
#pragma once

#include <QString>

namespace marlox {

inline const QString kIntegers = QStringLiteral("Integers");
inline const QString kReals = QStringLiteral("Reals");

struct RunSettings
{
    double r = 0.0;        // required correlation
    int Samplesize = 1000; // N
    int points = 1000;     // cases to plot
    int iterations = 200;  // resamples between two questions
    double xmean = 0.0, xsd = 1.0, xmin = -8.0, xmax = 8.0;
    double ymean = 0.0, ysd = 1.0, ymin = -8.0, ymax = 8.0;
    QString Xnumtype = kReals; // "Integers" or "Reals"
    QString Ynumtype = kReals;

    bool xIntegers() const { return Xnumtype == kIntegers; }
    bool yIntegers() const { return Ynumtype == kIntegers; }
};

} // namespace marlox
