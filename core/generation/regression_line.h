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

// b1 = sdY / sdX x correlation (divided first, then multiplied), b0 = meanY - b1 x meanX.
// No value when sdX is not positive: with every X equal the slope is undefined, and the
// division is not performed.
std::optional<Regression> regressionOfYOnX(double meanX, double sdX, double meanY, double sdY,
                                           double correlation);

// Shown in both value cells of the regression grid when the slope is undefined.
QString undefinedRegressionText();

// The text of the regression grid's value cell in `row`: row 0 the intercept b0, row 1 the
// slope b1, in the grid's format "%.6f"; "undefined" for both when there is no line.
QString regressionCellText(const std::optional<Regression> &line, int row,
                           const QLocale &locale = QLocale());

// (minX, b1 x minX + b0) and (maxX, b1 x maxX + b0): the fit line spans the observed
// X range, whatever the axis range is.
std::array<QPointF, 2> fitLineEnds(const Regression &line, double minX, double maxX);

} // namespace marlox
