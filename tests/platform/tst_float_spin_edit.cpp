// Typing into a floating-point spin edit (the cut values, the axes dialog's ranges): the value
// taken is the number the field shows, in an English and in a German locale. A group separator,
// the other convention's decimal separator, is not taken: the field would show "0,5" and hold 5.
#include "ui/platform/float_spin_edit.h"
#include "user_actions.h"

#include <QLineEdit>
#include <QTest>

class TestFloatSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void typedValueIsTheShownNumber_data();
    void typedValueIsTheShownNumber();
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

QTEST_MAIN(TestFloatSpinEdit)
#include "tst_float_spin_edit.moc"
