// The 95% ellipse of the sample drawn on both graphs: the ellipse of a bivariate normal with the
// sample's means, standard deviations and correlation that holds 95% of the distribution.
#pragma once

#include <QPointF>
#include <vector>

namespace marlox {

// sqrt of the 95% point of chi-square with 2 degrees of freedom, to eight significant digits.
inline constexpr double kEllipseChisq = 2.4477469;

// 361 points in data units, one per whole degree from 1 to 361, so the last repeats the first
// and closes the curve. In standard units the semi-axes are kEllipseChisq x sqrt(1 + |correlation|)
// and kEllipseChisq x sqrt(1 - |correlation|), turned by atan(correlation). correlation is clamped
// into [-1, 1] first: a perfectly linear sample can come out a rounding step past +-1.
std::vector<QPointF> ellipsePoints(double correlation, double meanX, double sdX, double meanY,
                                   double sdY);

} // namespace marlox
