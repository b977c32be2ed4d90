// Checks the 95% ellipse: its shape at r = 0 and at r = +-1 from geometry worked out by hand, and
// single points at r = +-0.5 against a Python evaluation of the same formulas.
#include "core/generation/confidence_ellipse.h"

#include <QTest>
#include <cmath>

using namespace marlox;

// Each test checks `ellipsePoints` against the means and standard deviations in m1, s1, m2 and s2;
// point k of the curve lies at k + 1 degrees.
class TestConfidenceEllipse : public QObject
{
    Q_OBJECT

private slots:
    void closedCurveOf361Points();
    void uncorrelatedIsAxisAligned();
    void perfectCorrelationIsASegment_data();
    void perfectCorrelationIsASegment();
    void correlatedPoints_data();
    void correlatedPoints();
};

namespace {
constexpr double m1 = 10.0, s1 = 2.0, m2 = 20.0, s2 = 3.0;

// Absolute tolerance. The coordinates here lie between about 4 and 28, so a default of 1e-12 is a
// few thousand rounding steps.
bool near(double a, double b, double tolerance = 1e-12)
{
    return std::fabs(a - b) <= tolerance;
}
} // namespace

void TestConfidenceEllipse::closedCurveOf361Points()
{
    for (double r : {-0.7, 0.0, 0.3, 1.0}) {
        const auto points = ellipsePoints(r, m1, s1, m2, s2);
        // 361 points cover 1 to 361 degrees, and 361 degrees is 1 degree again, so the first and
        // last points must coincide. This also holds for r = 1.
        QCOMPARE(points.size(), std::size_t(361));
        QVERIFY(near(points.front().x(), points.back().x()));
        QVERIFY(near(points.front().y(), points.back().y()));
    }
}

void TestConfidenceEllipse::uncorrelatedIsAxisAligned()
{
    // A circle of radius 2.4477469 in standard units, drawn from 1 degree on, clockwise from
    // the top.
    const auto points = ellipsePoints(0.0, m1, s1, m2, s2);
    for (const QPointF &p : points) {
        // In standard units every point of the r = 0 curve lies at the same distance from the
        // means.
        const double zx = (p.x() - m1) / s1;
        const double zy = (p.y() - m2) / s2;
        QVERIFY(near(zx * zx + zy * zy, 2.4477469 * 2.4477469));
    }
    // Index 89 is 90 degrees, since index = degree - 1.
    QVERIFY(near(points[89].x(), m1 + 2.4477469 * s1)); // 90 degrees: right end
    QVERIFY(near(points[89].y(), m2));
    QVERIFY(near(points[179].x(), m1)); // 180 degrees: bottom
    QVERIFY(near(points[179].y(), m2 - 2.4477469 * s2));
    QVERIFY(near(points[359].x(), m1)); // 360 degrees: top
    QVERIFY(near(points[359].y(), m2 + 2.4477469 * s2));
}

void TestConfidenceEllipse::perfectCorrelationIsASegment_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("direction");
    QTest::newRow("r = 1") << 1.0 << 1.0;
    QTest::newRow("r = -1") << -1.0 << -1.0;
    // Here 1 - r*r is a little below zero, so taking its square root directly would give NaN; the
    // isfinite check below catches that.
    QTest::newRow("r a rounding step past 1") << std::nextafter(1.0, 2.0) << 1.0;
    QTest::newRow("r a rounding step past -1") << std::nextafter(-1.0, -2.0) << -1.0;
}

void TestConfidenceEllipse::perfectCorrelationIsASegment()
{
    QFETCH(double, r);
    QFETCH(double, direction);
    // b = 0: every point lies on the line through the means with standard slope +-1, reaching
    // 2.4477469 standard units at 90 and 270 degrees.
    const auto points = ellipsePoints(r, m1, s1, m2, s2);
    // Tracks the largest |zx|, which must reach the radius at the segment's ends.
    double widest = 0.0;
    for (const QPointF &p : points) {
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        const double zx = (p.x() - m1) / s1;
        const double zy = (p.y() - m2) / s2;
        // The slope of the line is the sign of r: zy = zx for r near 1, zy = -zx for r near -1.
        QVERIFY(near(zy, direction * zx));
        widest = std::max(widest, std::fabs(zx));
    }
    QVERIFY(near(widest, 2.4477469));
    QVERIFY(near((points[89].x() - m1) / s1, 2.4477469));
}

void TestConfidenceEllipse::correlatedPoints_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("degree");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("0.5 at 1") << 0.5 << 1 << 8.54573751516876 << 24.713760459458904;
    QTest::newRow("0.5 at 90") << 0.5 << 90 << 15.362744768773368 << 24.022058576580026;
    QTest::newRow("0.5 at 180") << 0.5 << 180 << 11.54809106792328 << 15.355726796230158;
    QTest::newRow("-0.5 at 1") << -0.5 << 1 << 11.641448087479338 << 24.57337125747283;
    // This row mirrors "0.5 at 90" about the X mean: 10 - 5.362744768773368 instead of 10 +
    // 5.362744768773368, with the same y.
    QTest::newRow("-0.5 at 270") << -0.5 << 270 << 4.637255231226632 << 24.022058576580026;
}

void TestConfidenceEllipse::correlatedPoints()
{
    QFETCH(double, r);
    QFETCH(int, degree);
    QFETCH(double, x);
    QFETCH(double, y);
    const QPointF p = ellipsePoints(r, m1, s1, m2, s2)[static_cast<std::size_t>(degree - 1)];
    // Prints 17 significant digits, so a failure shows the exact values to compare with the
    // reference.
    QVERIFY2(near(p.x(), x) && near(p.y(), y),
             qPrintable(QStringLiteral("%1, %2").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestConfidenceEllipse)
#include "tst_confidence_ellipse.moc"
