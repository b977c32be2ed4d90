// The circular progress indicator shown while "Compute" runs. It has no timer of its own: each
// repaintNow() from the run's progress hook turns it one step, so it moves exactly as fast as the
// run lets the window repaint.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class ProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressIndicator(QWidget *parent = nullptr);

    // Turns the indicator (at most every 40 ms) and repaints it at once.
    void repaintNow();
    int step() const { return m_step; }
    void setBackground(const QColor &colour) { m_background = colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_step = 0;
    QColor m_background = QColor(0xF4, 0xF4, 0xF4);
    QElapsedTimer m_sinceTurn;
};
