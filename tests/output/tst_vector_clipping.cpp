// The clip and the dashes of vector outputs whose formats or readers cannot be trusted with them:
// the metafile engine and the clipping stage in front of the SVG generator follow the painter's
// clip as QPainter sets, narrows, transforms, restores and switches it off, cut shapes without
// drawing the cut edge, and lay dashes out along the whole line before the cut.
#include "emf_records.h"
#include "ui/output/clipping_paint_engine.h"
#include "ui/output/emf_paint_engine.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

enum { EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_CREATEPEN = 38 };

enum class Clip { Rectangle, Intersected, Restored, Transformed, SwitchedOff, Elsewhere };

void setClip(QPainter &painter, Clip clip)
{
    painter.setClipRect(QRect(10, 10, 50, 50));
    switch (clip) {
    case Clip::Rectangle:
        break;
    case Clip::Intersected:
        painter.setClipRect(QRectF(30, 0, 100, 100), Qt::IntersectClip);
        break;
    case Clip::Restored:
        painter.save();
        painter.setClipRect(QRect(40, 0, 5, 100), Qt::IntersectClip);
        painter.restore();
        break;
    case Clip::Transformed:
        painter.translate(20, 0);
        painter.setClipRect(QRect(10, 10, 50, 50));
        painter.resetTransform();
        break;
    case Clip::SwitchedOff:
        painter.setClipping(false);
        break;
    case Clip::Elsewhere:
        painter.setClipRect(QRect(0, 50, 10, 10));
        break;
    }
}

// The points of the EMR_POLYLINE (or EMR_POLYGON) records.
QList<QPolygon> emfShapes(const QByteArray &file, quint32 type = EMR_POLYLINE)
{
    QList<QPolygon> shapes;
    for (const Record &r : emfRecords(file)) {
        if (r.type != type)
            continue;
        QPolygon points;
        for (quint32 i = 0; i < u32(r.bytes, 24); ++i)
            points << QPoint(i32(r.bytes, 28 + 8 * i), i32(r.bytes, 32 + 8 * i));
        shapes << points;
    }
    return shapes;
}

// Draws through the clipping stage onto a white image, which itself clips nothing.
QImage throughClippingStage(const std::function<void(QPainter &)> &draw)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter target(&image);
    ClippingPaintEngine::paint(target, image.size(), draw);
    return image;
}

// The columns where the image is inked in row y, as first and last (-1, -1 for none).
QPair<int, int> inkedColumns(const QImage &image, int y)
{
    QPair<int, int> columns{-1, -1};
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
            if (columns.first < 0)
                columns.first = x;
            columns.second = x;
        }
    return columns;
}

} // namespace

class TestVectorClipping : public QObject
{
    Q_OBJECT

private slots:
    void lineFollowsThePaintersClip_data();
    void lineFollowsThePaintersClip();
    void cutShapeKeepsItsOutlineOffTheCut();
    void dashesKeepTheirPlacesAcrossTheCut();
};

void TestVectorClipping::lineFollowsThePaintersClip_data()
{
    QTest::addColumn<Clip>("clip");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // -1 and -1: nothing drawn
    QTest::newRow("a clip rectangle cuts the line") << Clip::Rectangle << 10 << 60;
    QTest::newRow("an intersected clip narrows it") << Clip::Intersected << 30 << 60;
    QTest::newRow("restore brings the outer clip back") << Clip::Restored << 10 << 60;
    QTest::newRow("a clip is placed by the transform it was set under")
        << Clip::Transformed << 30 << 80;
    QTest::newRow("clipping switched off draws all") << Clip::SwitchedOff << 0 << 100;
    QTest::newRow("a clip elsewhere hides the line") << Clip::Elsewhere << -1 << -1;
}

void TestVectorClipping::lineFollowsThePaintersClip()
{
    QFETCH(Clip, clip);
    QFETCH(int, from);
    QFETCH(int, to);
    const auto draw = [&](QPainter &painter) {
        setClip(painter, clip);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QLineF(0, 30, 100, 30));
    };

    const QList<QPolygon> lines = emfShapes(EmfPaintEngine::paint(QSize(120, 60), draw));
    if (from < 0) {
        QVERIFY(lines.isEmpty());
    } else {
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first(), QPolygon({QPoint(from, 30), QPoint(to, 30)}));
    }

    // The raster image draws a line's last pixel or not by its own rules.
    const QPair<int, int> inked = inkedColumns(throughClippingStage(draw), 30);
    QCOMPARE(inked.first, from);
    QVERIFY2(std::abs(inked.second - to) <= 1, qPrintable(QString::number(inked.second)));
}

void TestVectorClipping::cutShapeKeepsItsOutlineOffTheCut()
{
    const auto draw = [](QPainter &painter) {
        painter.setClipRect(QRect(0, 0, 20, 40));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(0, 0, 40, 40));
    };

    const QByteArray emf = EmfPaintEngine::paint(QSize(120, 60), draw);
    const QList<QPolygon> areas = emfShapes(emf, EMR_POLYGON);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.first().boundingRect().right(), 20); // filled up to the cut
    const QList<QPolygon> outline = emfShapes(emf);
    QVERIFY(!outline.isEmpty());
    for (const QPolygon &piece : outline) {
        QVERIFY(piece.boundingRect().right() <= 20);
        for (qsizetype i = 1; i < piece.size(); ++i)
            QVERIFY2(piece.at(i - 1).x() != 20 || piece.at(i).x() != 20, "outline along the cut");
    }

    const QImage image = throughClippingStage(draw);
    QCOMPARE(inkedColumns(image, 20), qMakePair(0, 19));
    QCOMPARE(image.pixel(19, 20), qRgb(255, 0, 0)); // filled, with no outline at the cut
}

void TestVectorClipping::dashesKeepTheirPlacesAcrossTheCut()
{
    // A dashed pen 2 wide: dashes of 8 and gaps of 4, from the line's start at x = 0.
    const QByteArray emf = EmfPaintEngine::paint(QSize(120, 60), [](QPainter &painter) {
        painter.setClipRect(QRect(5, 0, 50, 20));
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawLine(QLineF(0, 10, 100, 10));
    });
    QList<QPolygon> expected;
    for (const auto &[from, to] : {std::pair{5, 8}, {12, 20}, {24, 32}, {36, 44}, {48, 55}})
        expected << QPolygon({QPoint(from, 10), QPoint(to, 10)});
    QCOMPARE(emfShapes(emf), expected);
    // Each dash is a line of its own, drawn with a solid pen that every reader draws as it is.
    for (const Record &r : emfRecords(emf))
        if (r.type == EMR_CREATEPEN)
            QCOMPARE(u32(r.bytes, 12), 0u); // PS_SOLID
}

QTEST_MAIN(TestVectorClipping)
#include "tst_vector_clipping.moc"
