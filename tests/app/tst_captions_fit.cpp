// Every caption fits the control that shows it, in the program's own fonts: the main window with
// each of its pages, the About window, the calculator and the three style dialogs are opened as
// a user opens them, and every visible label, button and group title is measured against the
// room its control gives it, as is the longest value every spin box and value field can hold.
#include "core/cutscore/two_test_comparison.h"
#include "core/generation/settings_checks.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/wrapping_button.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QToolButton>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

using marlox::BgridColumn;
using marlox::BgridRow;

namespace {

// Where a window's caption does not fit: the control, its text and both sizes.
class CaptionCheck
{
public:
    QStringList misfits;

    void walk(QWidget *window, const QString &where)
    {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            if (!widget->isVisible())
                continue;
            widget->ensurePolished(); // the style sheets decide the fonts
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label, where);
            else if (auto *wrapping = qobject_cast<WrappingButton *>(widget))
                checkWrappingButton(wrapping, where);
            else if (auto *push = qobject_cast<QPushButton *>(widget))
                checkPushButton(push, where);
            else if (auto *box = qobject_cast<QCheckBox *>(widget))
                checkIndicatorButton(box, QStyle::SE_CheckBoxContents, where);
            else if (auto *radio = qobject_cast<QRadioButton *>(widget))
                checkIndicatorButton(radio, QStyle::SE_RadioButtonContents, where);
            else if (auto *tool = qobject_cast<QToolButton *>(widget))
                checkToolButton(tool, where);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroupTitle(group, where);
            else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
                checkSpinBox(spin, where);
            else if (auto *field = qobject_cast<QLineEdit *>(widget))
                checkValueField(field, where);
        }
    }

private:
    void report(const QString &where, const QWidget *widget, const QString &text,
                const QSize &needed, const QSize &room)
    {
        misfits.append(QStringLiteral("%1: %2 \"%3\" needs %4 x %5 in %6 x %7")
                           .arg(where, widget->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height()));
    }

    void compare(const QString &where, const QWidget *widget, const QString &text,
                 const QSize &needed, const QRect &room)
    {
        if (needed.width() > room.width() || needed.height() > room.height())
            report(where, widget, text, needed, room.size());
    }

    // The size a text takes in a font, on as many lines as it has, or wrapped at width.
    static QSize textSize(const QFontMetrics &metrics, const QString &text, int flags, int width)
    {
        return metrics.boundingRect(QRect(0, 0, width, 100000), flags, text).size();
    }

    void checkLabel(QLabel *label, const QString &where)
    {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // Measured from the top: centring in a tall rectangle would round a pixel on.
        const int flags = int(label->alignment() & Qt::AlignHorizontal_Mask) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        compare(where, label, label->text(),
                textSize(label->fontMetrics(), label->text(), flags, room.width()), room);
    }

    void checkWrappingButton(WrappingButton *button, const QString &where)
    {
        // It draws its caption wrapped inside a padding of 3 pixels.
        const QRect room = button->rect().adjusted(3, 3, -3, -3);
        compare(where, button, button->text(),
                textSize(button->fontMetrics(), button->text(), Qt::TextWordWrap | Qt::AlignCenter,
                         room.width()),
                room);
    }

    void checkPushButton(QPushButton *button, const QString &where)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                : QStyleOptionButton::None;
        // Inside the frame, and the style's own margin around a caption.
        const int margin =
            button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        room.adjust(margin, 0, -margin, 0);
        if (!button->icon().isNull())
            room.adjust(button->iconSize().width() + 4, 0, 0, 0);
        compare(where, button, button->text(),
                textSize(button->fontMetrics(), button->text(), Qt::TextShowMnemonic, 0), room);
    }

    void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents,
                              const QString &where)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        compare(where, button, button->text(),
                textSize(button->fontMetrics(), button->text(), Qt::TextShowMnemonic, 0), room);
    }

    void checkToolButton(QToolButton *button, const QString &where)
    {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        // What the style asks for the caption (and the picture above it) is all it needs.
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width() || needed.height() > button->height())
            report(where, button, button->text(), needed, button->size());
    }

    void checkGroupTitle(QGroupBox *group, const QString &where)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The style sizes the title's place to its text; it must lie inside the box.
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        if (!group->rect().contains(title))
            report(where, group, group->title(), title.size(), group->size());
    }

    // The room for text in a value field: inside its frame and the field's own margins.
    static QRect fieldRoom(const QLineEdit *field)
    {
        const QMargins text = field->textMargins();
        return field->contentsRect().adjusted(2 + text.left(), text.top(), -2 - text.right(),
                                              -text.bottom());
    }

    void checkValue(QLineEdit *field, const QString &value, const QString &where,
                    const QWidget *owner)
    {
        // Its advance and the cursor after the last digit across; the ink of digits and signs
        // (which have no descenders) up and down.
        const QFontMetrics metrics = field->fontMetrics();
        const QSize needed(metrics.horizontalAdvance(value) + 1,
                           metrics.tightBoundingRect(value).height());
        compare(where, owner, value, needed, fieldRoom(field));
    }

    void checkSpinBox(QAbstractSpinBox *spin, const QString &where)
    {
        QLineEdit *field = spin->findChild<QLineEdit *>();
        QStringList longest;
        if (auto *whole = qobject_cast<QSpinBox *>(spin)) {
            for (int value : {whole->minimum(), whole->maximum()})
                longest << whole->prefix() + whole->locale().toString(value) + whole->suffix();
        } else if (auto *real = qobject_cast<QDoubleSpinBox *>(spin)) {
            for (double value : {real->minimum(), real->maximum()})
                longest << real->prefix() + real->textFromValue(value) + real->suffix();
        }
        for (const QString &value : longest)
            checkValue(field, value, where, spin);
    }

    void checkValueField(QLineEdit *field, const QString &where)
    {
        if (qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            return; // measured with its spin box
        // The cells A to D count cases of a sample: at most the largest sample size.
        if (field->isReadOnly() &&
            QStringList{"Edit1", "Edit2", "Edit3", "Edit4"}.contains(field->objectName()))
            checkValue(field, QString::number(marlox::kLargestSampleSize), where, field);
    }
};

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();

private:
    MainWindow &w() { return *fixture.window; }
    // Opens one of the program's windows through the main window's control with that caption
    // and walks it while it is shown.
    void walkWindowOpenedBy(const QString &opener, const QString &where)
    {
        fixture.dialogs.expect(DialogKind::Window);
        fixture.dialogs.onWindow = [&](QDialog &window) { check.walk(&window, where); };
        QVERIFY(user::clickButton(&w(), opener));
        fixture.dialogs.onWindow = nullptr;
    }
    MainWindowFixture fixture;
    CaptionCheck check;
};

void TestCaptionsFit::everyCaptionFitsItsControl_data()
{
    // Values are written with the locale's separators.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void TestCaptionsFit::everyCaptionFitsItsControl()
{
    QFETCH(QLocale, locale);
    fixture.open(locale);
    check.misfits.clear();
    check.walk(&w(), "setup page");
    QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified,
                               SettingsRow::RequiredCorrelation, locale.toString(0.5)));
    QVERIFY(
        user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::Iterations, "100000"));
    QVERIFY(user::clickButton(&w(), "Compute"));
    QVERIFY(w().run().statistics.samplesInRun > 0);
    check.walk(&w(), "setup page after a run");

    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    check.walk(&w(), "scatterplot page, real values");
    walkWindowOpenedBy("Titles and legend text", "titles dialog");
    walkWindowOpenedBy("axis labels, increments, and min-max values", "axes dialog");
    walkWindowOpenedBy("line colors, type, widths", "lines dialog");

    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::click(w().control<QCheckBox>("xcutbox")));
    QVERIFY(user::click(w().control<QCheckBox>("ycutbox")));
    check.walk(&w(), "cut-score graph page with both cuts");
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    check.walk(&w(), "consequences page with both cuts");
    // The calculator opens for a test whose means and standard deviations are given.
    auto *bgrid = w().comparison()->findChild<StringGrid *>("bgrid");
    const QStringList test1{"100", "15", "50", "10"};
    for (int row = BgridRow::TestMean; row <= BgridRow::CriterionSd; ++row)
        QVERIFY(
            user::typeIntoCell(bgrid, BgridColumn::Test1, row, test1[row - BgridRow::TestMean]));
    walkWindowOpenedBy("Create Cut-Scores", "calculator");

    // With both axes whole numbers the graph pages offer the plot types instead of the note.
    QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
    QVERIFY(user::clickGridCheckBox(w().xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickGridCheckBox(w().ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    check.walk(&w(), "scatterplot page, whole numbers");

    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.onWindow = [&](QDialog &window) { check.walk(&window, "About window"); };
    QVERIFY(user::chooseMenuEntry(w().control<QToolButton>("Tools_button"), "About"));
    fixture.dialogs.onWindow = nullptr;

    for (const QString &misfit : check.misfits)
        qInfo("%s", qPrintable(misfit));
    QVERIFY2(check.misfits.isEmpty(),
             qPrintable(QStringLiteral("%1 captions do not fit").arg(check.misfits.size())));
}

QTEST_MAIN(TestCaptionsFit)
#include "tst_captions_fit.moc"
