#include "ui/platform/font_size_box.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cstdlib>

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

void FontSizeBox::showPopup()
{
    QComboBox::showPopup();
    // The box's current item is whatever item was current when the list was last filled (the
    // first size) or picked: the shown text alone tells what the user sees.
    const int shown = fontSize();
    if (shown == 0 || count() == 0)
        return;
    int nearest = 0;
    for (int i = 1; i < count(); ++i) {
        if (std::abs(itemText(i).toInt() - shown) < std::abs(itemText(nearest).toInt() - shown))
            nearest = i;
    }
    const QModelIndex item = model()->index(nearest, modelColumn(), rootModelIndex());
    view()->setCurrentIndex(item);
    view()->scrollTo(item, QAbstractItemView::PositionAtCenter);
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
