// The frozen caption row of a StringGrid: Qt's horizontal header, drawn cell by cell as grid row 0
// so that the captions stay in view while a long table scrolls. Its sections are the grid's
// columns, so column widths are shared with the body.
#pragma once

#include <QHeaderView>

class StringGridDelegate;

class StringGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    StringGridHeader(const StringGridDelegate *delegate, QWidget *parent = nullptr);

    void setRowHeight(int px);
    int rowHeight() const { return m_rowHeight; }
    QSize sizeHint() const override;

signals:
    void rightClicked(int col);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const StringGridDelegate *m_delegate;
    int m_rowHeight = 22;
};
