// A panel filled with a two-part vertical gradient (upper half, then lower half), a border, an
// optional caption at the top and optionally rounded top corners: the face of the program's
// borderless windows. A mouse press on it is reported, so its window can close or be dragged.
#pragma once

#include <QColor>
#include <QWidget>

class GradientPanel : public QWidget
{
    Q_OBJECT

public:
    explicit GradientPanel(QWidget *parent = nullptr);

    void setUpperGradient(const QColor &from, const QColor &to);
    void setLowerGradient(const QColor &from, const QColor &to);
    void setBorderColor(const QColor &color);
    void setTopCornerRadius(int radius);
    void setCaption(const QString &caption, const QFont &font);
    QString caption() const { return m_caption; }

signals:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_upperFrom = Qt::white, m_upperTo = Qt::white;
    QColor m_lowerFrom = Qt::white, m_lowerTo = Qt::white;
    QColor m_border = Qt::darkBlue;
    int m_radius = 0;
    QString m_caption;
    QFont m_captionFont;
};
