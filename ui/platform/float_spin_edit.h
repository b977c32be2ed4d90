// A floating-point spin edit. Its change signal reports the user's changes only (typing that reads
// as a number, or a spin step); a value, minimum or maximum set from code runs nothing and is
// clamped into the range, as the program's handlers expect.
#pragma once

#include <QDoubleSpinBox>
#include <optional>

class FloatSpinEdit : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit FloatSpinEdit(QWidget *parent = nullptr);

    void setValueFromCode(double value);
    void setRangeFromCode(double minimum, double maximum);
    // Background and text colour of the edit field.
    void setColors(const QColor &background, const QColor &text);
    QColor backgroundColor() const { return m_background; }
    QColor textColor() const { return m_text; }

    // The value keeps full precision; the field shows it with this many decimals.
    void setShownDecimals(int decimals) { m_shownDecimals = decimals; }
    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    // The field never shows a group separator, so none is typed either: QDoubleSpinBox would
    // drop it and read "0,5" in English as 5 while it shows "0,5".
    QValidator::State validate(QString &input, int &pos) const override;

signals:
    // The value the user's change left.
    void changedByUser(double value);

private:
    // A value set from code while it goes in through its text.
    struct ExactValue
    {
        double value;
        QString text;
    };

    bool m_fromCode = false;
    std::optional<ExactValue> m_settingExactly;
    int m_shownDecimals = 4;
    QColor m_background = Qt::white;
    QColor m_text = Qt::black;
};
