/*
 * Drives the widgets under test with real mouse and key events, aimed where a user would aim, and
 * reads back what the widgets paint. Each action first passes reachable, which fails the running
 * test when the widget is missing, hidden, disabled, outside its window, or in a window that will
 * not become active. The failure message names the widget and the caller's location. While a
 * TryingDisabledControls object lives, the disabled check is lifted. Actions return false after
 * failing, so callers wrap them in QVERIFY. Menus are worked from a timer inside their own event
 * loop, and grid cells are located through cellRect. For reading, widgets are grabbed into RGB32
 * images to count colours, or painted onto a device that records only text items.
 */
#include "user_actions.h"

#include "ui/platform/chart.h"
#include "ui/platform/string_grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextItem>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <functional>

namespace user {

namespace {

// Changed only by TryingDisabledControls objects, which save and restore it, so nested scopes end
// with the value they found.
bool g_tryingDisabledControls = false;

// Reports at the caller's file and line taken from where, and always returns false, so a helper
// can end with return fail(...).
bool fail(const QString &message, const Where &where)
{
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    return false;
}

// Names a widget by class and object name, as in QPushButton "ok", for the failure messages.
QString describe(const QWidget *widget)
{
    return widget ? QStringLiteral("%1 \"%2\"")
                        .arg(QString::fromLatin1(widget->metaObject()->className()),
                             widget->objectName())
                  : QStringLiteral("a missing widget");
}

// A user reaches a widget that is shown, enabled, in an active window and not covered by the
// edge of its window.
bool reachable(QWidget *widget, const QRect &area, const Where &where)
{
    if (!widget)
        return fail(QStringLiteral("the control does not exist"), where);
    if (!widget->isVisible())
        return fail(describe(widget) + QStringLiteral(" is not shown"), where);
    if (!widget->isEnabled() && !g_tryingDisabledControls)
        return fail(describe(widget) + QStringLiteral(" is disabled"), where);
    QWidget *window = widget->window();
    // The area is tested in window coordinates by its centre only. A one-pixel click area at (5,
    // 5) of a widget placed at (100, 40) in its window is checked at (105, 45) against the
    // window's rectangle.
    const QRect inWindow(widget->mapTo(window, area.topLeft()), area.size());
    if (!window->rect().contains(inWindow.center()))
        return fail(describe(widget) + QStringLiteral(" lies outside its window"), where);
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // qWaitForWindowActive is content with an active transient parent: wait for this one.
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
            return fail(describe(window) + QStringLiteral(" cannot become active"), where);
    }
    return true;
}

// Compares captions as they are shown. A doubled ampersand is a literal one and a single ampersand
// marks a mnemonic, so "Correlation Setup && Data" becomes "Correlation Setup & Data" and "&Save"
// becomes "Save". The \x01 placeholder keeps the literal ampersands out of the removal.
QString captionOf(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

// Scrolls the cell into view and returns its rectangle in the viewport, or in the frozen caption
// row's header for row 0.
QRect cellRect(StringGrid *grid, int col, int row, QWidget **surface)
{
    const QModelIndex index = grid->model()->index(row, col);
    // Row 0 of a grid with frozen rows is drawn in the horizontal header, so its rectangle is that
    // column's header section over the header's full height; the header is not scrolled.
    if (row == 0 && grid->fixedRows() > 0) {
        QHeaderView *header = grid->horizontalHeader();
        *surface = header->viewport();
        return QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                     header->height());
    }
    // Scrolled first, so visualRect gives the place the cell is shown at. Callers check for an
    // empty rectangle.
    grid->scrollTo(index);
    *surface = grid->viewport();
    return grid->visualRect(index);
}

} // namespace

// Saves the current flag so that the destructor restores it rather than merely clearing it.
TryingDisabledControls::TryingDisabledControls() : m_before(g_tryingDisabledControls)
{
    g_tryingDisabledControls = true;
}

TryingDisabledControls::~TryingDisabledControls()
{
    g_tryingDisabledControls = m_before;
}

bool click(QWidget *widget, QPoint pos, Qt::MouseButton button, Where where)
{
    if (!widget)
        return fail(QStringLiteral("the control does not exist"), where);
    // A pos of (0, 0) counts as no position and becomes the widget's centre.
    if (pos.isNull())
        pos = widget->rect().center();
    // Only the one pixel under the click has to lie inside the window.
    if (!reachable(widget, QRect(pos, QSize(1, 1)), where))
        return false;
    QTest::mouseClick(widget, button, {}, pos);
    return true;
}

QAbstractButton *buttonByCaption(QWidget *root, const QString &caption, Where where)
{
    // Searches all descendants in the order findChildren gives and takes the first visible button
    // whose caption matches; hidden buttons with the same caption are passed over.
    const QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && captionOf(button->text()) == captionOf(caption))
            return button;
    }
    fail(QStringLiteral("no visible button \"%1\" in %2").arg(caption, describe(root)), where);
    return nullptr;
}

bool clickButton(QWidget *root, const QString &caption, Where where)
{
    QAbstractButton *button = buttonByCaption(root, caption, where);
    if (!button)
        return false;
    // A check box or radio button takes clicks on its box and caption only, which need not
    // reach the middle of a wide widget: a user clicks the box.
    QPoint at;
    const bool radio = qobject_cast<QRadioButton *>(button);
    if (radio || qobject_cast<QCheckBox *>(button)) {
        // The option carries the text so the style places the indicator as it does for the painted
        // button. Other buttons keep a null point and are clicked in their centre.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        at = button->style()
                 ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                        : QStyle::SE_CheckBoxIndicator,
                                  &option, button)
                 .center();
    }
    return click(button, at, Qt::LeftButton, where);
}

bool clickTab(QTabWidget *tabs, const QString &caption, Where where)
{
    QTabBar *bar = tabs->tabBar();
    for (int index = 0; index < bar->count(); ++index) {
        // Captions match after captionOf, so a test may write the ampersands as the tab's text has
        // them.
        if (captionOf(bar->tabText(index)) != captionOf(caption))
            continue;
        // A matching tab that is hidden fails at once instead of falling through to a later match.
        if (!tabs->isTabVisible(index))
            return fail(QStringLiteral("the tab \"%1\" is hidden").arg(caption), where);
        return click(bar, bar->tabRect(index).center(), Qt::LeftButton, where);
    }
    return fail(QStringLiteral("no tab \"%1\"").arg(caption), where);
}

bool showPageOf(QTabWidget *tabs, QWidget *control, Where where)
{
    for (int index = 0; index < tabs->count(); ++index) {
        // The click goes through clickTab with the page's own caption, so a hidden page fails
        // there.
        if (tabs->widget(index)->isAncestorOf(control))
            return clickTab(tabs, tabs->tabText(index), where);
    }
    return fail(describe(control) + QStringLiteral(" is on no page of the tabs"), where);
}

namespace {

// Opens the tool button's drop-down menu with a click and runs act inside the menu's own event
// loop; act returns a problem, or an empty text when it clicked what it was after.
bool actInMenu(QToolButton *button, const std::function<QString(QMenu *)> &act, const Where &where)
{
    // Fails before any click when there is no button or the button has no menu.
    if (!button || !button->menu())
        return fail(describe(button) + QStringLiteral(" has no menu"), where);
    QMenu *menu = button->menu();
    if (!reachable(button, button->rect(), where))
        return false;
    bool done = false;
    QString problem;
    // Queued, with the menu as context, before the click. The click opens the menu in its own
    // event loop and does not return until the menu closes, so the timer fires inside that loop.
    QTimer::singleShot(0, menu, [&] {
        if (!QTest::qWaitForWindowExposed(menu))
            problem = QStringLiteral("the menu did not open");
        else
            problem = act(menu);
        // Closes the menu when act left it open, which ends the menu's event loop and lets the
        // click below return.
        if (menu->isVisible())
            menu->close();
        done = true;
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Waits at most ten seconds for the queued call to run to its end.
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return fail(QStringLiteral("the menu of %1 did not open").arg(describe(button)), where);
    // True when act reported no problem; otherwise the test fails with that problem.
    return problem.isEmpty() || fail(problem, where);
}

} // namespace

bool chooseMenuEntry(QToolButton *button, const QString &caption, Where where)
{
    if (button && button->menu()) {
        // Separators are skipped, and the first entry whose caption matches is used; a later entry
        // with the same caption is never tried.
        for (QAction *action : button->menu()->actions()) {
            if (!action->isSeparator() && captionOf(action->text()) == captionOf(caption))
                return chooseMenuEntry(button, action, where);
        }
    }
    return fail(QStringLiteral("no menu entry \"%1\" in %2").arg(caption, describe(button)), where);
}

bool chooseMenuEntry(QToolButton *button, QAction *entry, Where where)
{
    return actInMenu(
        button,
        [&](QMenu *menu) {
            // An entry that is disabled or has no valid place in the menu is refused, and
            // actInMenu then closes the menu.
            if (!entry->isEnabled() || !menu->actionGeometry(entry).isValid())
                return QStringLiteral("the menu entry \"%1\" cannot be chosen")
                    .arg(captionOf(entry->text()));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            return QString();
        },
        where);
}

bool pickPaletteColor(QToolButton *picker, const QColor &color, Where where)
{
    return actInMenu(
        picker,
        [&](QMenu *menu) {
            // The swatch a user would pick is the one that looks like the colour.
            const QList<QToolButton *> swatches = menu->findChildren<QToolButton *>();
            for (QToolButton *swatch : swatches) {
                // The painted centre pixel is compared exactly after toRgb, so the colour must
                // match in every channel, not just look alike.
                if (swatch->isVisible() &&
                    paintedColor(swatch, swatch->rect().center()) == color.toRgb()) {
                    QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
                    return QString();
                }
            }
            return QStringLiteral("no swatch of %1 in the palette of %2")
                .arg(color.name(), describe(picker));
        },
        where);
}

// Opens the list with a click 6 pixels from the right edge at half height and reports the item
// shown selected at that moment. The result is empty when the list did not open, no item was
// selected, or the list did not close again after Escape.
QString highlightedOnOpening(QComboBox *box)
{
    if (!click(box, QPoint(box->width() - 6, box->height() / 2)))
        return {};
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 5000))
        return {};
    const QModelIndex current = list->currentIndex();
    const QString item =
        list->selectionModel()->isSelected(current) ? current.data().toString() : QString();
    // Escape closes the list without changing the choice, so looking leaves the box as it was.
    QTest::keyClick(list, Qt::Key_Escape);
    return QTest::qWaitFor([list] { return !list->isVisible(); }, 5000) ? item : QString();
}

bool chooseInComboBox(QComboBox *box, const QString &text, Where where)
{
    if (!box)
        return fail(QStringLiteral("the combo box does not exist"), where);
    // An editable box is typed into and confirmed with Return; otherwise the list is opened and
    // the text is typed as a keyboard search.
    if (box->isEditable()) {
        if (!typeInto(box->lineEdit(), text, true, where))
            return false;
    } else {
        if (!click(box, {}, Qt::LeftButton, where))
            return false;
        QAbstractItemView *list = box->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }, 30000))
            return fail(describe(box) + QStringLiteral(" did not open its list"), where);
        // Typing in the open list moves the current item by keyboard search. The item reached is
        // compared with the whole text, after Return has accepted it.
        QTest::keyClicks(list, text);
        const QString reached = list->currentIndex().data().toString();
        QTest::keyClick(list, Qt::Key_Return);
        if (reached != text)
            return fail(QStringLiteral("typing \"%1\" in the list of %2 reached \"%3\"")
                            .arg(text, describe(box), reached),
                        where);
    }
    // Checked for both kinds of box: in the end the box must show exactly the text.
    if (box->currentText() != text)
        return fail(describe(box) + QStringLiteral(" shows \"%1\"").arg(box->currentText()), where);
    return true;
}

bool clickGridCell(StringGrid *grid, int col, int row, Qt::MouseButton button, Where where)
{
    if (!grid)
        return fail(QStringLiteral("the grid does not exist"), where);
    QWidget *surface = nullptr;
    const QRect rect = cellRect(grid, col, row, &surface);
    // An empty rectangle means the cell could not be brought into view.
    if (rect.isEmpty())
        return fail(describe(grid) +
                        QStringLiteral(": cell (%1, %2) is not shown").arg(col).arg(row),
                    where);
    // A click on a check box ticks it; a user selects such a cell beside its box.
    const QPoint at =
        grid->hasCheckBox(col, row) ? QPoint(rect.left() + 4, rect.center().y()) : rect.center();
    return click(surface, at, button, where);
}

bool clickGridCheckBox(StringGrid *grid, int col, int row, Where where)
{
    if (!grid)
        return fail(QStringLiteral("the grid does not exist"), where);
    // Checked before any rectangle is worked out, so a cell without a box fails with its own
    // message.
    if (!grid->hasCheckBox(col, row))
        return fail(describe(grid) +
                        QStringLiteral(": cell (%1, %2) has no check box").arg(col).arg(row),
                    where);
    QWidget *surface = nullptr;
    const QRect rect = cellRect(grid, col, row, &surface);
    // The box is drawn with the style's indicator size, aligned in the cell as its text would be.
    const QStyle *style = grid->style();
    const QSize box(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grid),
                    style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, grid));
    // The cell is inset 3 pixels on each side before aligning. For a left-aligned box in a cell
    // from x 0 to 99 with a 13-pixel indicator, the box spans x 3 to 15 and the click lands at x
    // 9.
    const QRect boxRect = QStyle::alignedRect(Qt::LeftToRight, grid->alignment(col, row), box,
                                              rect.adjusted(3, 0, -3, 0));
    return click(surface, boxRect.center(), Qt::LeftButton, where);
}

bool typeIntoCell(StringGrid *grid, int col, int row, const QString &text, Where where)
{
    if (!clickGridCell(grid, col, row, Qt::LeftButton, where))
        return false;
    const QModelIndex index = grid->model()->index(row, col);
    // The click must have made this cell current, since F2 edits the current cell.
    if (grid->currentIndex() != index)
        return fail(
            describe(grid) +
                QStringLiteral(": the click did not select cell (%1, %2)").arg(col).arg(row),
            where);
    // F2 opens the editor on the cell's text, which a user then selects and types over.
    QTest::keyClick(grid, Qt::Key_F2);
    // Only a line edit counts as an editor; a cell with another editor, or with none, takes no
    // typing.
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(index));
    if (!editor)
        return fail(describe(grid) +
                        QStringLiteral(": cell (%1, %2) takes no typing").arg(col).arg(row),
                    where);
    editor->selectAll();
    // With nothing to type the user deletes the selected text.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    // Return commits the text and ends the editing.
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits through a queued call.
    if (!QTest::qWaitFor([&] { return !grid->indexWidget(index); }, 30000))
        return fail(describe(grid) + QStringLiteral(": the typed text was not committed"), where);
    return true;
}

bool typeInto(QWidget *editor, const QString &text, bool pressReturn, Where where)
{
    QWidget *field = editor;
    // A spin box is typed into through its inner line edit, which takes the click and the focus.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        field = spin->findChild<QLineEdit *>();
    if (!click(field, {}, Qt::LeftButton, where))
        return false;
    // Catches a click that landed but gave the field no focus, after which the keys would go
    // elsewhere.
    if (!field->hasFocus())
        return fail(describe(editor) + QStringLiteral(" takes no focus from a click"), where);
    // Ctrl+A selects the whole text, so the typing replaces it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    if (pressReturn)
        QTest::keyClick(field, Qt::Key_Return);
    return true;
}

bool typeOnKeyboard(const QString &text, Where where)
{
    // The focus is looked up again before each character, because a key may move it; each
    // character goes to whatever has the focus at that moment.
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return fail(QStringLiteral("no widget has the focus to take \"%1\"").arg(text), where);
        // Sent as a Latin-1 key; a character outside Latin-1 turns into 0.
        QTest::keyClick(target, c.toLatin1());
    }
    return true;
}

bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, Where where)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return fail(QStringLiteral("no widget has the focus to take the key"), where);
    QTest::keyClick(target, key, modifiers);
    return true;
}

bool pasteIntoCells(StringGrid *grid, int col1, int row1, int col2, int row2, const QString &text,
                    Where where)
{
    if (!clickGridCell(grid, col1, row1, Qt::LeftButton, where))
        return false;
    // A range is selected as a user does, by a shift-click on its far corner after the plain click
    // on the first; a single cell needs only the first click.
    if (col2 != col1 || row2 != row1) {
        QWidget *surface = nullptr;
        const QRect rect = cellRect(grid, col2, row2, &surface);
        // The far corner is checked on its own surface, which for row 0 of a grid with frozen rows
        // is the header's viewport.
        if (!reachable(surface, rect, where))
            return false;
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, rect.center());
    }
    // The text goes on the real clipboard and Ctrl+V on the grid pastes it. The result is not
    // checked here, so the caller inspects the grid.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    return true;
}

bool clickSpinArrow(QAbstractSpinBox *spin, Arrow arrow, int times, Where where)
{
    if (!spin)
        return fail(QStringLiteral("the spin box does not exist"), where);
    // The arrows are drawn by the spin box itself, where its style puts them.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    // The option describes the spin box as its style would draw it, with both steps enabled so
    // neither arrow is laid out as disabled. The arrow's rectangle comes from the style, not from
    // fixed offsets.
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect button = spin->style()->subControlRect(
        QStyle::CC_SpinBox, &option,
        arrow == Arrow::Up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    if (button.isEmpty())
        return fail(describe(spin) + QStringLiteral(" shows no arrows"), where);
    // A times of 0 clicks nothing and succeeds. Each click is checked, so a spin box that becomes
    // hidden or disabled midway stops the clicking.
    for (int i = 0; i < times; ++i) {
        if (!click(spin, button.center(), Qt::LeftButton, where))
            return false;
    }
    return true;
}

QImage painted(QWidget *widget)
{
    // Grabs what the widget paints, children included, and converts to RGB32, so every pixel is
    // opaque and compares by value.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor paintedColor(QWidget *widget, QPoint pos)
{
    return painted(widget).pixelColor(pos);
}

QImage paintedCell(StringGrid *grid, int col, int row)
{
    QWidget *surface = nullptr;
    const QRect rect = cellRect(grid, col, row, &surface);
    // The rectangle is taken in the surface the cell lies on, viewport or header, and cut from
    // that surface's picture.
    return painted(surface).copy(rect);
}

QImage paintedField(QAbstractSpinBox *box)
{
    const QLineEdit *field = box->findChild<QLineEdit *>();
    // Keeps only the inner line edit's part, whose geometry is in the spin box's coordinates;
    // without a line edit, the whole box is kept.
    return painted(box).copy(field ? field->geometry() : box->rect());
}

QColor mostCommonColor(const QImage &image)
{
    // Counts each distinct pixel value. An empty image leaves most at 0, which comes back as
    // black.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Strictly greater, so with a tie the colour kept is the first met in the hash's iteration
        // order.
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

QColor textColorOn(const QImage &image, const QColor &background)
{
    // The distance is the sum of the channel differences, so white against black is 765; the pixel
    // furthest from the background is taken as the text colour.
    const auto distance = [&background](const QColor &pixel) {
        return std::abs(pixel.red() - background.red()) +
               std::abs(pixel.green() - background.green()) +
               std::abs(pixel.blue() - background.blue());
    };
    // Starts at the background itself, so an image of background only returns the background.
    QColor furthest = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Strictly greater, so on a tie the first furthest pixel in row order is kept.
            if (distance(pixel) > distance(furthest))
                furthest = pixel;
        }
    }
    return furthest;
}

bool looksLike(const QColor &shown, const QColor &expected, int tolerance)
{
    // Each channel must lie within the tolerance on its own. With tolerance 10, (100, 100, 100)
    // looks like (110, 95, 100) but not like (111, 100, 100).
    return std::abs(shown.red() - expected.red()) <= tolerance &&
           std::abs(shown.green() - expected.green()) <= tolerance &&
           std::abs(shown.blue() - expected.blue()) <= tolerance;
}

bool showsColor(const QImage &image, const QColor &color, int tolerance)
{
    // Stops at the first pixel that looks like the colour; an empty image shows none.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (looksLike(image.pixelColor(x, y), color, tolerance))
                return true;
        }
    }
    return false;
}

QColor mostPaintedColor(QWidget *widget, QRect area)
{
    const QImage image = painted(widget);
    // A null area means the whole widget; otherwise only the part of the picture inside area is
    // counted.
    return mostCommonColor(area.isNull() ? image : image.copy(area));
}

int paintedPixels(QWidget *widget, const QColor &color, QRect area, int tolerance)
{
    QImage image = painted(widget);
    if (!area.isNull())
        image = image.copy(area);
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Unlike looksLike, the tolerance bounds the sum of the three channel differences.
            // With tolerance 60, a pixel 30 off in two channels counts, and one 25 off in all
            // three (75) does not.
            pixels += std::abs(qRed(pixel) - color.red()) +
                          std::abs(qGreen(pixel) - color.green()) +
                          std::abs(qBlue(pixel) - color.blue()) <=
                      tolerance;
        }
    }
    return pixels;
}

bool fieldPainted(QWidget *editor, const QColor &background, const QColor &text,
                  const QColor &unwanted, Where where)
{
    if (!editor)
        return fail(QStringLiteral("the field does not exist"), where);
    // A spin box's field is its line edit; the arrows beside it are not the field.
    const auto *field = qobject_cast<QLineEdit *>(editor);
    if (!field)
        field = editor->findChild<QLineEdit *>();
    // A separate line edit gives the area by its geometry. An editor that is itself a line edit,
    // or has none, is taken 2 pixels in on each side, which leaves out its frame.
    const QRect area =
        field && field != editor ? field->geometry() : editor->rect().adjusted(2, 2, -2, -2);
    // Anti-aliased glyphs blend into the background; their cores are near the text colour.
    constexpr int kTolerance = 60;
    const QColor filled = mostPaintedColor(editor, area);
    // The most painted colour must equal the background exactly, so any other fill, even a close
    // one, fails.
    if (filled != background)
        return fail(
            describe(editor) +
                QStringLiteral(" is filled with %1, not %2").arg(filled.name(), background.name()),
            where);
    // The text counts as shown when at least one pixel lies within the tolerance of the text
    // colour; the unwanted colour must have no such pixel at all.
    if (paintedPixels(editor, text, area, kTolerance) == 0)
        return fail(describe(editor) + QStringLiteral(" shows no text in %1").arg(text.name()),
                    where);
    if (const int pixels = paintedPixels(editor, unwanted, area, kTolerance))
        return fail(describe(editor) +
                        QStringLiteral(" shows %1 pixels of %2").arg(pixels).arg(unwanted.name()),
                    where);
    return true;
}

QStringList paintedTexts(QWidget *widget)
{
    // Painted onto the recording device instead of the screen, so the texts come back in drawing
    // order.
    TextRecordingDevice recorder(widget->size());
    // A Chart is rendered through its own render with a painter over its whole size; every other
    // widget goes through QWidget::render with its children.
    if (auto *chart = qobject_cast<Chart *>(widget)) {
        QPainter painter(&recorder);
        chart->render(&painter, QRectF(QPointF(0, 0), QSizeF(chart->size())));
    } else {
        widget->render(&recorder, {}, {}, QWidget::DrawChildren);
    }
    QStringList texts;
    for (const DrawnText &drawn : recorder.texts())
        texts.append(drawn.text);
    return texts;
}

// Accepts every painting call but keeps only text: the string, font and device-space box of each
// text item. Pixmaps, polygons and paths are dropped.
struct TextRecordingDevice::Engine : QPaintEngine
{
    // Claims every feature, so QPainter calls the engine directly instead of emulating features
    // through other calls.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // The item starts at its baseline; the painter's transformation places it.
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        // The combined transform maps the box. An item with ascent 8 and descent 2 at baseline (0,
        // 8), under a translation of (20, 30), is recorded from y 30 to 40.
        texts.append({item.text(), item.font(), painter()->combinedTransform().mapRect(box)});
    }
    // A User type, since the engine is none of Qt's own.
    Type type() const override { return QPaintEngine::User; }
    QList<DrawnText> texts;
};

TextRecordingDevice::TextRecordingDevice(QSize size)
    : m_size(size), m_engine(std::make_unique<Engine>())
{}

TextRecordingDevice::~TextRecordingDevice() = default;

// Returns a copy of every text recorded so far, across all painting done on the device.
QList<DrawnText> TextRecordingDevice::texts() const
{
    return m_engine->texts;
}

QPaintEngine *TextRecordingDevice::paintEngine() const
{
    return m_engine.get();
}

int TextRecordingDevice::metric(PaintDeviceMetric metric) const
{
    // Reports a fixed device of the given size at 96 dpi, 32 bits deep, with pixel ratio 1, so
    // text is laid out as for such a screen whatever screen runs the tests.
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The ratio 1 expressed in the fixed-point scale that QPaintDevice uses for the scaled
        // metric.
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

QImage shownOnScreen(QWidget *widget)
{
    // Lets pending paint events run before the screen is read.
    QCoreApplication::processEvents();
    QWidget *window = widget->window();
    const QPoint topLeft = widget->mapTo(window, QPoint(0, 0));
    // Unlike painted, takes the window's pixels from the screen, at the widget's offset in its
    // window and with the widget's width and height.
    const QPixmap shown = window->screen()->grabWindow(window->winId(), topLeft.x(), topLeft.y(),
                                                       widget->width(), widget->height());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace user
