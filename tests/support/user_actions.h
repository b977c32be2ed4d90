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
#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <source_location>

class QAbstractButton;
class QAbstractSpinBox;
class QAction;
class QComboBox;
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
// Clicks the tab of the page that holds control, as a user goes there to reach it.
bool showPageOf(QTabWidget *tabs, QWidget *control, Where where = Where::current());
// Opens the tool button's drop-down menu with a click and clicks the entry with that caption.
bool chooseMenuEntry(QToolButton *button, const QString &caption, Where where = Where::current());
bool chooseMenuEntry(QToolButton *button, QAction *entry, Where where = Where::current());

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
// Chooses text in a combo box by keyboard: an editable one takes the typed text and Return; a
// list opens with a click, jumps to the entry as its first letters are typed, and takes Return.
bool chooseInComboBox(QComboBox *box, const QString &text, Where where = Where::current());
// The entry a user sees highlighted when opening a list with a click on its arrow (empty when the
// list did not open or highlights nothing); Escape closes the list again.
QString highlightedOnOpening(QComboBox *box);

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
// Keys as the keyboard sends them: each to the widget that has the focus when it is pressed.
bool typeOnKeyboard(const QString &text, Where where = Where::current());
bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              Where where = Where::current());
// Selects the cells from (col1, row1) to (col2, row2) with a click and a Shift-click, puts text
// on the clipboard as if copied elsewhere, and presses Ctrl+V.
bool pasteIntoCells(StringGrid *grid, int col1, int row1, int col2, int row2, const QString &text,
                    Where where = Where::current());
// Clicks the spin box's up or down arrow times times.
enum class Arrow { Up, Down };
bool clickSpinArrow(QAbstractSpinBox *spin, Arrow arrow, int times = 1,
                    Where where = Where::current());
// Opens a colour button's drop-down palette and clicks the swatch painted in that colour.
bool pickPaletteColor(QToolButton *picker, const QColor &color, Where where = Where::current());

// The widget as it paints now (grab()), and the colour at a point of it.
QImage painted(QWidget *widget);
QColor paintedColor(QWidget *widget, QPoint pos);
// A grid cell as it paints now, scrolled into view (row 0 from the frozen caption row).
QImage paintedCell(StringGrid *grid, int col, int row);
// The colour that covers most of the image: a field's background under its text.
// The field of a spin box (its line edit's area) as painted inside the box.
QImage paintedField(QAbstractSpinBox *box);
QColor mostCommonColor(const QImage &image);
// The colour that differs most from background: the core of text drawn on it.
QColor textColorOn(const QImage &image, const QColor &background);
// Whether a painted colour is the expected one, each channel within tolerance (the smoothed
// edges of text and lines blend into what lies under them).
bool looksLike(const QColor &shown, const QColor &expected, int tolerance = 24);
// Whether some pixel looks like that colour: text drawn in it shows.
bool showsColor(const QImage &image, const QColor &color, int tolerance = 24);
// The colour that covers most of the widget's painted area (within area, the whole widget when
// null): its background.
QColor mostPaintedColor(QWidget *widget, QRect area = {});
// How many pixels of the painted area are within tolerance of color (the sum of the differences
// of red, green and blue): the glyphs of a text in that colour, say.
int paintedPixels(QWidget *widget, const QColor &color, QRect area = {}, int tolerance = 0);
// Whether the field of a line edit or spin box is painted as a user reads it: filled with
// background, with glyphs in text and no pixel near unwanted (the colour it must not show, such
// as the text colour of another state). Fails the test at the caller's line when not.
bool fieldPainted(QWidget *editor, const QColor &background, const QColor &text,
                  const QColor &unwanted, Where where = Where::current());
// The texts the widget draws when it paints, in drawing order (a graph's as it draws them into
// its outputs, since on screen it shows a cached picture of them).
QStringList paintedTexts(QWidget *widget);

// A text drawn on a TextRecordingDevice: its font and the box it fills, in device pixels.
struct DrawnText
{
    QString text;
    QFont font;
    QRectF box;
};

// A paint device that keeps the texts drawn on it, with where they land, and ignores the rest:
// what a painter draws, as a reader of the output would find it.
class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(QSize size);
    ~TextRecordingDevice() override;
    QList<DrawnText> texts() const;
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    struct Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
// What the screen shows of the widget after pending events: the window's flushed contents, which
// stay stale where the widget was not repainted. Compare with painted() to find stale areas.
QImage shownOnScreen(QWidget *widget);

} // namespace user
