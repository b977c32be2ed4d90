// The sheet of paper in the print preview: the page as it will print, with the margin box drawn
// as a dotted frame with handles. Dragging inside the frame moves the graph on the page;
// dragging a handle resizes it. While the mouse drags, only an outline follows it; the graph
// moves when the button is released.
#pragma once

#include <QMargins>
#include <QWidget>
#include <optional>

class GraphPrintPage;
class QPrinter;

class PrintPageView : public QWidget
{
    Q_OBJECT

public:
    PrintPageView(QWidget *parent = nullptr);

    // The page and the printer whose paper it shows; both outlive the view.
    void showPage(GraphPrintPage *page, const QPrinter *printer);

    // Where the paper and the margin box lie in the view. The margins are measured from the
    // paper's edges.
    QRectF paperRect() const;
    QRectF marginBoxRect() const;

signals:
    // The user moved or resized the margin box; new margins in whole percent of the paper.
    void marginsDragged(const QMargins &percent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The edges a press takes hold of: a corner or side handle, or all four to move the box.
    struct Grip
    {
        bool left = false, top = false, right = false, bottom = false;
    };

    double unitsToView() const;
    std::optional<Grip> gripAt(const QPointF &pos) const;
    QRectF draggedBox(const QPointF &pos) const;
    QMargins marginsOf(const QRectF &box) const;

    GraphPrintPage *m_page = nullptr;
    const QPrinter *m_printer = nullptr;
    std::optional<Grip> m_grip;
    QPointF m_dragStart;
    QRectF m_outline; // the dragged box while the button is down
};
