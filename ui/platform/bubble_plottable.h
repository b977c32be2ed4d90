// Bubbles for QCustomPlot: circles centred on (x, y) whose radius is given in units of the value
// (vertical) axis, so a bubble keeps its size against the Y scale whatever the X scale is. All
// bubbles share one pen and one brush. Bubbles are kept sorted by X.
#pragma once

#include <qcustomplot.h>
#include <vector>

class BubblePlottable : public QCPAbstractPlottable
{
    Q_OBJECT

public:
    struct Bubble
    {
        double x;
        double y;
        double radius;
    };

    BubblePlottable(QCPAxis *keyAxis, QCPAxis *valueAxis);

    // Merges bubbles into the sorted list; bubbles of equal X keep the order they were added in.
    void addBubbles(std::vector<Bubble> bubbles);
    void clearBubbles();
    int bubbleCount() const { return static_cast<int>(m_bubbles.size()); }
    const Bubble &bubble(int index) const { return m_bubbles.at(static_cast<std::size_t>(index)); }

    // The radius in pixels that a radius in value-axis units has at the value y.
    double pixelRadius(double y, double radius) const;

    double selectTest(const QPointF &pos, bool onlySelectable,
                      QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange,
                         QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange &inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter *painter) override;
    void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const override;

private:
    std::vector<Bubble> m_bubbles;
};
