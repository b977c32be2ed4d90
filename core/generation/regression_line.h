// The least-squares line of Y on X: its coefficients, their texts in the regression grid and the
// two end points of the fit line drawn on both graphs.
#pragma once

#include <QLocale>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace marlox {

struct Regression
{
    double b0 = 0.0; // intercept
    double b1 = 0.0; // slope
};

// b1 = sdv2 / sdv1 x r_comp (divided first, then multiplied), b0 = meanv2 - b1 x meanv1.
// No value when sdv1 is not positive: with every X equal the slope is undefined, and the
// division is not performed.
std::optional<Regression> regressionOfYOnX(double meanv1, double sdv1, double meanv2, double sdv2,
                                           double r_comp);

// Shown in both value cells of the regression grid when the slope is undefined.
QString undefinedRegressionText();

// The text of the regression grid's value cell in `row`: row 0 the intercept b0, row 1 the
// slope b1, in the grid's format "%.6f"; "undefined" for both when there is no line.
QString regressionCellText(const std::optional<Regression> &line, int row,
                           const QLocale &locale = QLocale());

// (minvalx, b1 x minvalx + b0) and (maxvalx, b1 x maxvalx + b0): the fit line spans the observed
// X range, whatever the axis range is.
std::array<QPointF, 2> FitLineEnds(const Regression &line, double minvalx, double maxvalx);

} // namespace marlox
