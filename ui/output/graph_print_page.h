// A graph on a printed page, as the print preview sets it up: where it lies inside the page's
// margins, how finely it is laid out, and whether its background panel is printed. The preview
// shows the page and the printer prints it through the same paint().
//
// Page units are the screen's pixels (96 to the inch) from the top left corner of the paper; the
// margins, in percent of the whole paper's width and height, are the chart's own print margins.
// The printer prints the page in full-page mode, so its own page margins add nothing.
#pragma once

#include <QMarginsF>
#include <QRectF>

class Chart;
class DialogService;
class QPainter;
class QPrinter;

class GraphPrintPage
{
public:
    static constexpr int kUnitsPerInch = 96;
    // The detail steps either side of normal; each step lays the graph out on a 2^(1/5) times
    // larger (finer) or smaller (coarser) canvas than the page rectangle it fills.
    static constexpr int kDetailSteps = 5;

    explicit GraphPrintPage(Chart &chart) : m_chart(chart) {}

    QMarginsF margins() const;
    void setMargins(const QMarginsF &percent);
    // From -kDetailSteps (less detail: larger text, thicker lines) to +kDetailSteps (more).
    void setDetail(int detail);
    void setPrintsPanel(bool printed) { m_panel = printed; }

    // The paper of printer in page units.
    static QSizeF paperSize(const QPrinter &printer);
    // The rectangle inside the margins.
    QRectF marginBox(const QSizeF &paper) const;
    // Where the graph is drawn: the whole margin box, or the largest rectangle of the graph's
    // on-screen proportions centred in it when the graph prints in proportion.
    QRectF graphRect(const QSizeF &paper) const;

    // Draws the graph onto a painter whose units are page units.
    void paint(QPainter &painter, const QSizeF &paper) const;
    // Prints the page as one document on the current printer of dialogs. Throws PlatformError
    // when the printer cannot print.
    void print(DialogService &dialogs) const;

private:
    // How many layout units the graph has per page unit.
    double layoutScale() const;

    Chart &m_chart;
    int m_detail = 0;
    bool m_panel = true;
};
