// Typing into a floating-point spin edit (the cut values, the axes dialog's ranges): the value
// taken is the number the field shows, in an English and in a German locale. A group separator,
// the other convention's decimal separator, is not taken: the field would show "0,5" and hold 5.
// A value set from code (a run's observed range) is held to the last bit, shown rounded, and
// clamped into the range, without a signal of a user's change.
#include "ui/platform/float_spin_edit.h"
#include "user_actions.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <bit>

class TestFloatSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void typedValueIsTheShownNumber_data();
    void typedValueIsTheShownNumber();
    void valueFromCodeKeepsEveryBit_data();
    void valueFromCodeKeepsEveryBit();
};

void TestFloatSpinEdit::typedValueIsTheShownNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("en decimal point") << en << "55.5"
                                      << "55.5" << 55.5;
    QTest::newRow("en comma") << en << "0,5"
                              << "05" << 5.0;
    QTest::newRow("en thousands") << en << "1,000.5"
                                  << "1000.5" << 1000.5;
    QTest::newRow("de decimal comma") << de << "55,5"
                                      << "55,5" << 55.5;
    QTest::newRow("de point") << de << "0.5"
                              << "05" << 5.0;
}

void TestFloatSpinEdit::typedValueIsTheShownNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QLocale::setDefault(locale);
    FloatSpinEdit box;
    box.setRangeFromCode(-99999999.0, 99999999.0);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(user::typeInto(&box, typed, false));
    QCOMPARE(box.findChild<QLineEdit *>()->text(), shown);
    QCOMPARE(box.value(), value);
}

void TestFloatSpinEdit::valueFromCodeKeepsEveryBit_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("before"); // set first
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("held");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes"); // valueChanged signals of the two settings
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("a third") << en << 0.0 << 1.0 / 3.0 << 1.0 / 3.0 << "0.3333" << 1;
    QTest::newRow("digits far below the shown ones")
        << en << 1.0 << -4.871234567891234 << -4.871234567891234 << "-4.8712" << 2;
    QTest::newRow("the same text, another value")
        << en << 2.00001 << 2.00002 << 2.00002 << "2.0000" << 2;
    QTest::newRow("the same value again")
        << en << 0.1 + 0.2 << 0.1 + 0.2 << 0.1 + 0.2 << "0.3000" << 1;
    QTest::newRow("German decimal comma") << de << 0.0 << 1.0 / 7.0 << 1.0 / 7.0 << "0,1429" << 1;
    QTest::newRow("clamped to the maximum")
        << en << 0.0 << 1e9 << 99999999.0 << "99999999.0000" << 1;
    QTest::newRow("clamped to the minimum")
        << en << 5.5 << -123456789.5 << -99999999.0 << "-99999999.0000" << 2;
}

void TestFloatSpinEdit::valueFromCodeKeepsEveryBit()
{
    QFETCH(QLocale, locale);
    QFETCH(double, before);
    QFETCH(double, set);
    QFETCH(double, held);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    QLocale::setDefault(locale);
    FloatSpinEdit box;
    box.setRangeFromCode(-99999999.0, 99999999.0);
    const QSignalSpy byUser(&box, &FloatSpinEdit::changedByUser);
    const QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
    box.setValueFromCode(before);
    box.setValueFromCode(set);
    QCOMPARE(std::bit_cast<quint64>(box.value()), std::bit_cast<quint64>(held));
    QCOMPARE(box.findChild<QLineEdit *>()->text(), shown);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(byUser.count(), 0);
}

QTEST_MAIN(TestFloatSpinEdit)
#include "tst_float_spin_edit.moc"
