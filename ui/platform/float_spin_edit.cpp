#include "ui/platform/float_spin_edit.h"

#include "core/common/fixed_point_text.h"

#include <QLineEdit>

FloatSpinEdit::FloatSpinEdit(QWidget *parent) : QDoubleSpinBox(parent)
{
    // QDoubleSpinBox rounds its value to its decimals: allow as many as a double can carry, so
    // that a value set keeps every bit, and show fewer.
    setDecimals(323);
    setKeyboardTracking(true);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!m_fromCode)
            emit changedByUser(value);
    });
}

void FloatSpinEdit::setValueFromCode(double value)
{
    const QString shown = textFromValue(value);
    if (value == this->value() && text() == shown)
        return;
    m_fromCode = true;
    // QDoubleSpinBox::setValue rounds the value to the box's decimals by writing it with 323 of
    // them and reading that back, which takes tens of microseconds. The value goes in through
    // the text it shows instead, which valueFromText reads as the value itself; setValue is left
    // what that cannot do (a value the box clamps to its range, a text it does not take).
    m_settingExactly = ExactValue{value, shown};
    lineEdit()->setText(shown);
    interpretText();
    m_settingExactly.reset();
    if (!(this->value() == value))
        setValue(value);
    m_fromCode = false;
}

void FloatSpinEdit::setRangeFromCode(double minimum, double maximum)
{
    m_fromCode = true;
    setMinimum(minimum);
    setMaximum(maximum);
    m_fromCode = false;
}

QValidator::State FloatSpinEdit::validate(QString &input, int &pos) const
{
    const QString group = locale().groupSeparator();
    if (!group.isEmpty() && input.contains(group))
        return QValidator::Invalid;
    return QDoubleSpinBox::validate(input, pos);
}

QString FloatSpinEdit::textFromValue(double value) const
{
    return marlox::fixedPointText(value, 8, m_shownDecimals, locale());
}

double FloatSpinEdit::valueFromText(const QString &text) const
{
    if (m_settingExactly && text == m_settingExactly->text)
        return m_settingExactly->value;
    return QDoubleSpinBox::valueFromText(text);
}

void FloatSpinEdit::setColors(const QColor &background, const QColor &text)
{
    m_background = background;
    m_text = text;
    // A style sheet, not the palette: under a window's style sheet a palette set here stops at
    // the box's frame and never reaches the field inside it. Setting one polishes the box
    // again, so the same colours are not set twice.
    const QString sheet = QStringLiteral("QAbstractSpinBox, QAbstractSpinBox QLineEdit { "
                                         "background-color: %1; color: %2; }")
                              .arg(background.name(), text.name());
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}
