// The checks of the settings: which one fails first, with its text, dialog and focus.
#include "core/generation/settings_checks.h"

#include <QTest>

using namespace marlox;

// Registers the enums, and below them the Edit pointer type, so QTest data columns can hold them.
Q_DECLARE_METATYPE(marlox::CheckDialog)
Q_DECLARE_METATYPE(marlox::SetupGrid)

class TestSettingsChecks : public QObject
{
    Q_OBJECT

private slots:
    void firstFailure_data();
    void firstFailure();
    void passingRunSettings_data();
    void passingRunSettings();
    void quiteNearTreatsEqualityDifferently();
};

namespace {
using Edit = void (*)(RunSettings &);
// Dialog captions for the range checks; the error rows expect an empty caption.
const QString kX = QStringLiteral("Range Check Warning - X variable ...");
const QString kY = QStringLiteral("Range Check Warning - Y variable ...");
} // namespace
Q_DECLARE_METATYPE(Edit)

void TestSettingsChecks::firstFailure_data()
{
    // Each row edits a default RunSettings and names the first failed check: its text, dialog
    // kind, caption and the grid to focus.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CheckDialog>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<SetupGrid>("focus");
    using enum CheckDialog;
    using enum SetupGrid;
    // Edit(...) turns a lambda without captures into the plain function pointer the column holds.
    QTest::newRow("1: r above 1") << Edit([](RunSettings &s) {
        s.r = 1.01;
    }) << "The correlation must be between -1.0 and +1.0;  please re-specify"
                                  << Error << QString() << sgrid;
    QTest::newRow("1: r below -1")
        << Edit([](RunSettings &s) { s.r = -1.5; })
        << "The correlation must be between -1.0 and +1.0;  please re-specify" << Error << QString()
        << sgrid;
    // N = 10 fails because N must exceed 10; passingRunSettings accepts 11.
    QTest::newRow("2: N = 10") << Edit([](RunSettings &s) { s.sampleSize = 10; })
                               << "The sample size must be > 10; please re-specify" << Error
                               << QString() << sgrid;
    // One past 10,000,000, which itself passes.
    QTest::newRow("N above the largest")
        << Edit([](RunSettings &s) { s.sampleSize = 10000001; })
        << "The sample size must not exceed 10,000,000; please re-specify" << Error << QString()
        << sgrid;
    QTest::newRow("iterations 0") << Edit([](RunSettings &s) {
        s.iterations = 0;
    }) << "The number of iterations must be at least 1; please re-specify"
                                  << Error << QString() << sgrid;
    // An sd of 0 is an error reported on the axis's own grid, so focus goes to xgrid or ygrid.
    QTest::newRow("3: X sd 0") << Edit([](RunSettings &s) {
        s.xSd = 0;
    }) << "The X variable standard deviation is set to 0.0; please re-specify"
                               << Error << QString() << xgrid;
    QTest::newRow("4: Y sd 0") << Edit([](RunSettings &s) {
        s.ySd = 0;
    }) << "The Y variable standard deviation is set to 0.0; please re-specify"
                               << Error << QString() << ygrid;
    // Equal bounds already fail, as the text's "equal to or smaller" says.
    QTest::newRow("5: X max = min")
        << Edit([](RunSettings &s) { s.xMax = s.xMin; })
        << "The maximum value set for the X-variable is equal to or smaller than the minimum "
           "value - please re-specify"
        << Error << QString() << xgrid;
    QTest::newRow("6: Y max below min")
        << Edit([](RunSettings &s) { s.yMax = -9; })
        << "The maximum value set for the Y-variable is equal to or smaller than the minimum "
           "value - please re-specify"
        << Error << QString() << ygrid;
    // The default X max is 8 and the min -8, so a mean on a bound gets a range warning, not a
    // question.
    QTest::newRow("7: X mean = max")
        << Edit([](RunSettings &s) { s.xMean = 8; })
        << "The X-axis variable mean exceeds or is equal to the maximum value bound, you must "
           "change it"
        << RangeWarning << kX << xgrid;
    QTest::newRow("8: X mean = min")
        << Edit([](RunSettings &s) { s.xMean = -8; })
        << "The X-axis variable mean is lower than or is equal to the minimum value bound, you "
           "must change it"
        << RangeWarning << kX << xgrid;
    QTest::newRow("9: Y mean = max")
        << Edit([](RunSettings &s) { s.yMean = 8; })
        << "The Y-axis variable mean exceeds or is equal to the maximum value bound, you must "
           "change it"
        << RangeWarning << kY << ygrid;
    QTest::newRow("10: Y mean = min")
        << Edit([](RunSettings &s) { s.yMean = -8; })
        << "The Y-axis variable mean is lower than or is equal to the minimum value bound, you "
           "must change it"
        << RangeWarning << kY << ygrid;
    // Bounds -1 and 1 around the default mean 0 and sd 1: only the maximum side asks, as
    // quiteNearTreatsEqualityDifferently shows.
    QTest::newRow("11: X near max")
        << Edit([](RunSettings &s) { s.xMin = -1, s.xMax = 1; })
        << "The X-axis variable mean is quite near to the maximum value bound, do you want to "
           "change it?"
        << RangeQuestion << kX << xgrid;
    // Y max 0.5 is within one sd of the mean 0, so the question is asked.
    QTest::newRow("12: Y near max")
        << Edit([](RunSettings &s) { s.yMax = 0.5; })
        << "The Y-axis variable mean is quite near to the maximum value bound, do you want to "
           "change it?"
        << RangeQuestion << kY << ygrid;
    QTest::newRow("13: X near min")
        << Edit([](RunSettings &s) { s.xMin = -0.5; })
        << "The X-axis variable mean is quite near to the minimum value bound, do you want to "
           "change it?"
        << RangeQuestion << kX << xgrid;
    // -0.99 lies 0.99 below the mean, less than the sd of 1, so the minimum side asks; -1 would
    // not.
    QTest::newRow("14: Y near min")
        << Edit([](RunSettings &s) { s.yMin = -0.99; })
        << "The Y-axis variable mean is quite near to the minimum value bound, do you want to "
           "change it?"
        << RangeQuestion << kY << ygrid;
    // An X mean of 9, past its max, would warn, but the zero Y sd is an error and is reported
    // first.
    QTest::newRow("errors come before warnings")
        << Edit([](RunSettings &s) { s.xMean = 9, s.ySd = 0; })
        << "The Y variable standard deviation is set to 0.0; please re-specify" << Error
        << QString() << ygrid;
}

void TestSettingsChecks::firstFailure()
{
    QFETCH(Edit, edit);
    QFETCH(QString, text);
    QFETCH(CheckDialog, dialog);
    QFETCH(QString, caption);
    QFETCH(SetupGrid, focus);
    // The defaults pass every check (see the defaults row), so only the edit decides what fails.
    RunSettings spec;
    edit(spec);
    const std::vector<FailedCheck> failed = failedChecks(spec);
    // The list must be non-empty before front() is read.
    QVERIFY(!failed.empty());
    QCOMPARE(failed.front().text, text);
    QCOMPARE(failed.front().dialog, dialog);
    QCOMPARE(failed.front().caption, caption);
    QCOMPARE(failed.front().focus, focus);
}

void TestSettingsChecks::passingRunSettings_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("defaults") << Edit([](RunSettings &) {});
    // An r of exactly 1 or -1 is inside the range.
    QTest::newRow("r = 1") << Edit([](RunSettings &s) { s.r = 1; });
    QTest::newRow("r = -1") << Edit([](RunSettings &s) { s.r = -1; });
    QTest::newRow("N = 11") << Edit([](RunSettings &s) { s.sampleSize = 11; });
    QTest::newRow("N = 10,000,000") << Edit([](RunSettings &s) { s.sampleSize = 10000000; });
    // The check rejects an sd of 0 but lets a negative sd through.
    QTest::newRow("negative sd") << Edit([](RunSettings &s) { s.xSd = -1, s.ySd = -1; });
    // Points of -5 pass, and so does a single iteration.
    QTest::newRow("points and iterations unchecked")
        << Edit([](RunSettings &s) { s.points = -5, s.iterations = 1; });
}

void TestSettingsChecks::passingRunSettings()
{
    QFETCH(Edit, edit);
    RunSettings spec;
    edit(spec);
    QVERIFY(failedChecks(spec).empty());
}

void TestSettingsChecks::quiteNearTreatsEqualityDifferently()
{
    // Mean 0, sd 1, bounds -1 and 1: the maximum side asks (sd >= distance), the minimum side
    // does not (sd must exceed the distance).
    RunSettings spec;
    // The distance to each bound is 1, equal to the sd of 1, so the list holds one failure, from
    // the maximum side.
    spec.xMin = -1;
    spec.xMax = 1;
    const std::vector<FailedCheck> failed = failedChecks(spec);
    QCOMPARE(failed.size(), std::size_t(1));
    QVERIFY(failed.front().text.contains(QStringLiteral("maximum")));
}

QTEST_GUILESS_MAIN(TestSettingsChecks)
#include "tst_settings_checks.moc"
