// One entry of a chart's legend: the mark of a series and a text, either the series' title or
// (when the legend lists the points of a single series) a point's value. Trailing blanks of the
// text take their room, so titles padded with blanks space the legend as they were written to.
// The mark sits centred on the text's line, scaled with the font.
#pragma once

#include <qcustomplot.h>

class Series;

class LegendEntry : public QCPAbstractLegendItem
{
    Q_OBJECT

public:
    LegendEntry(QCPLegend *legend, const Series &series, const QString &text);

    QString text() const { return m_text; }
    QSize minimumOuterSizeHint() const override;

protected:
    void draw(QCPPainter *painter) override;

private:
    static constexpr int kTextFlags = Qt::TextDontClip | Qt::TextIncludeTrailingSpaces;
    QRect textRect() const;
    // The mark grows with the font: the legend's icon size fits its design font, a larger font
    // scales the whole mark (symbol, line, bubble) by the same factor.
    double iconScale() const;
    QSize iconSize() const;

    const Series &m_series;
    QString m_text;
};
