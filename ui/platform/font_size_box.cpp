#include "ui/platform/font_size_box.h"

#include <QFontDatabase>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>

FontSizeBox::FontSizeBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setValidator(new QIntValidator(1, 999, this));
    setFontName(QString());
    connect(this, &QComboBox::currentTextChanged, this, &FontSizeBox::fontSizeChanged);
}

int FontSizeBox::fontSize() const
{
    bool ok = false;
    const int points = currentText().trimmed().toInt(&ok);
    return ok && points > 0 ? points : 0;
}

void FontSizeBox::setFontSize(int points)
{
    setCurrentText(QString::number(points));
}

void FontSizeBox::setFontName(const QString &name)
{
    QList<int> sizes = QFontDatabase::pointSizes(name);
    if (sizes.isEmpty() || QFontDatabase::isSmoothlyScalable(name))
        sizes = QFontDatabase::standardSizes();
    const QString shown = currentText();
    // Refilling the list is no change of the shown text.
    const QSignalBlocker quiet(this);
    clear();
    for (int points : sizes)
        addItem(QString::number(points));
    setCurrentText(shown);
}
