// What a user does with the windows, for the window tests: clicks at a control's visual rectangle,
// typing, keys, tabs and menu entries; and what a user sees: the painted pixels and texts of a
// widget, and what the screen shows of it right now.
//
// Every action first checks that a user could do it (the control is shown, enabled and inside its
// window) and fails the running test at the caller's line when not. Each returns false then, so a
// test may stop at once with QVERIFY(user::...). A test that shows that a greyed control ignores
// the user lets the actions reach disabled controls for a while (TryingDisabledControls).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <source_location>

class QAbstractButton;
class QTabWidget;
class QToolButton;
class QWidget;
class StringGrid;

namespace user {

using Where = std::source_location;

// A click at pos (the centre when null) of the widget.
bool click(QWidget *widget, QPoint pos = {}, Qt::MouseButton button = Qt::LeftButton,
           Where where = Where::current());
// The visible button under root whose caption, without its mnemonic ampersands and outer blanks,
// is caption (check boxes and radio buttons too). Null, and a failed test, when there is none.
QAbstractButton *buttonByCaption(QWidget *root, const QString &caption,
                                 Where where = Where::current());
bool clickButton(QWidget *root, const QString &caption, Where where = Where::current());
// The tab with that caption (the ampersand of "&&" shown as one).
bool clickTab(QTabWidget *tabs, const QString &caption, Where where = Where::current());
// Opens the tool button's drop-down menu with a click and clicks the entry with that caption.
bool chooseMenuEntry(QToolButton *button, const QString &caption, Where where = Where::current());

// While one lives, the actions click at disabled controls too, as a user may click at a greyed
// control, so a test can show that nothing happens then. Hidden controls still fail.
class TryingDisabledControls
{
public:
    TryingDisabledControls();
    ~TryingDisabledControls();
    TryingDisabledControls(const TryingDisabledControls &) = delete;
    TryingDisabledControls &operator=(const TryingDisabledControls &) = delete;

private:
    bool m_before;
};

// Grid cells as the user reaches them: scrolled into view, then clicked.
bool clickGridCell(StringGrid *grid, int col, int row, Qt::MouseButton button = Qt::LeftButton,
                   Where where = Where::current());
// A click at the centre of the cell's check box, where the grid draws it.
bool clickGridCheckBox(StringGrid *grid, int col, int row, Where where = Where::current());
// Selects the cell with a click, types text over its content and presses Return.
bool typeIntoCell(StringGrid *grid, int col, int row, const QString &text,
                  Where where = Where::current());
// Clicks into a line edit or spin box, selects its whole text, types text and presses Return
// (unless pressReturn is false).
bool typeInto(QWidget *editor, const QString &text, bool pressReturn = true,
              Where where = Where::current());

// The widget as it paints now (grab()), and the colour at a point of it.
QImage painted(QWidget *widget);
QColor paintedColor(QWidget *widget, QPoint pos);
// The texts the widget draws when it paints, in drawing order (a graph's as it draws them into
// its outputs, since on screen it shows a cached picture of them).
QStringList paintedTexts(QWidget *widget);
// What the screen shows of the widget after pending events: the window's flushed contents, which
// stay stale where the widget was not repainted. Compare with painted() to find stale areas.
QImage shownOnScreen(QWidget *widget);

} // namespace user
