#include "ui/platform/preview_edit.h"

PreviewEdit::PreviewEdit(QWidget *parent) : QLineEdit(parent), m_font(font())
{
    restyle();
}

void PreviewEdit::setPreviewFont(const QFont &font)
{
    m_font = font;
    restyle();
}

void PreviewEdit::setTextColor(const QColor &color)
{
    m_text = color;
    restyle();
}

void PreviewEdit::setBackgroundColor(const QColor &color)
{
    m_background = color;
    restyle();
}

void PreviewEdit::restyle()
{
    const QString sheet =
        QStringLiteral("QLineEdit { font-family: \"%1\"; font-size: %2pt; "
                       "font-weight: %3; font-style: %4; color: %5; "
                       "background-color: %6; }")
            .arg(m_font.family())
            .arg(m_font.pointSize())
            .arg(m_font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
            .arg(m_font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
            .arg(m_text.name(), m_background.name());
    // Setting a style sheet polishes the edit again, even when nothing changed (a run marks a
    // title pending that already is).
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}
