/*
 * Fills the selector with the installed families and sends each shown name to the linked size box
 * and out through the change signal. A name that no listed item carries is appended to the list.
 */
#include "ui/platform/font_name_box.h"

#include "ui/platform/font_size_box.h"

#include <QFontDatabase>

FontNameBox::FontNameBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(20);
    addItems(QFontDatabase::families());
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString &name) {
        if (m_sizes)
            m_sizes->setFontName(name);
        emit fontNameChanged(name);
    });
}

void FontNameBox::setFontName(const QString &name)
{
    // Exact and case-sensitive, so a name that differs only in case is added as a new item.
    int index = findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        addItem(name);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void FontNameBox::setSizeBox(FontSizeBox *sizes)
{
    m_sizes = sizes;
    if (m_sizes)
        m_sizes->setFontName(fontName());
}
