/*
 * Builds the closed outline of the 95% ellipse as a point list. It draws an ellipse turned in
 * standard units, then rescales each axis by its standard deviation and mean.
 */
#include "core/generation/confidence_ellipse.h"

#include <algorithm>
#include <cmath>

namespace marlox {

std::vector<QPointF> ellipsePoints(double correlation, double meanX, double sdX, double meanY,
                                   double sdY)
{
    constexpr double konst = 57.29577951308232; // degrees per radian
    const double r = std::clamp(correlation, -1.0, 1.0);
    const double a = std::sqrt(std::fabs(r) + 1.0) * kEllipseChisq;
    const double b = std::sqrt(1.0 - std::fabs(r)) * kEllipseChisq;
    // For r = 0.5 the turn is about 26.6 degrees and the semi-axes are about 3.00 and 1.73. For r
    // = 0, it is a circle of radius kEllipseChisq.
    const double theta = std::atan(r);
    const double ctheta = std::cos(theta);
    const double stheta = std::sin(theta);

    std::vector<QPointF> points;
    points.reserve(361);
    for (int i = 1; i <= 361; ++i) {
        const double x = std::sin(i / konst) * a;
        const double y = std::cos(i / konst) * b;
        // The turn happens before sdX and sdY stretch the axes, so the tilt in data units depends
        // on their ratio.
        points.emplace_back((x * ctheta - y * stheta) * sdX + meanX,
                            (x * stheta + y * ctheta) * sdY + meanY);
    }
    return points;
}

} // namespace marlox
