// A single-line edit whose font, text colour and background are set from code and kept against
// the dialogs' style sheet (which would otherwise impose its own font): the titles dialog uses its
// font as the preview of a title's style.
#pragma once

#include <QLineEdit>

class PreviewEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PreviewEdit(QWidget *parent = nullptr);

    QFont previewFont() const { return m_font; }
    void setPreviewFont(const QFont &font);
    QColor textColor() const { return m_text; }
    void setTextColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

private:
    void restyle();

    QFont m_font;
    QColor m_text = Qt::black;
    QColor m_background = Qt::white;
};
