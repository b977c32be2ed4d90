// The texts a run writes as the graph title and the two axis titles of both graphs; the titles
// dialog shows the same texts.
#pragma once

#include <QLocale>
#include <QString>

namespace marlox {

// The three titles both graphs show; a run writes them and the titles dialog edits them.
struct GraphTitles
{
    QString graphTitle; // GraphTitle
    QString xAxisTitle; // XaxisTitle
    QString yAxisTitle; // Yaxistitle
};

// The axis type word: "Integers" for a whole-number axis, else "Reals".
QString numberKindText(bool integers);

// "Specified r = 0.500     Actual r = 0.501     Iterations = 3": the required and the sample
// correlation with three decimals, then the number of samples drawn.
QString graphTitleText(double r, double correlation, int samplesInRun,
                       const QLocale &locale = QLocale());

// The axis type word alone, or with diagnostic set the axis' mean, standard deviation and
// observed range before it: "M = 0.0123,  SD = 0.9987, Min = -3.1000, Max = 3.2000 ...Reals".
QString axisTitleText(bool diagnostic, double meanv, double sdv, double minval, double maxval,
                      bool integers, const QLocale &locale = QLocale());

} // namespace marlox
