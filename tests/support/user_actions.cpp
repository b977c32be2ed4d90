#include "user_actions.h"

#include "platform/string_grid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextItem>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>

namespace user {

namespace {

bool fail(const QString &message, const Where &where)
{
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    return false;
}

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
    if (!widget->isEnabled())
        return fail(describe(widget) + QStringLiteral(" is disabled"), where);
    QWidget *window = widget->window();
    const QRect inWindow(widget->mapTo(window, area.topLeft()), area.size());
    if (!window->rect().contains(inWindow.center()))
        return fail(describe(widget) + QStringLiteral(" lies outside its window"), where);
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // qWaitForWindowActive counts a dialog as active while the window it belongs to is;
        // the dialog takes focus and keys only once it is the active window itself.
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
            return fail(describe(window) + QStringLiteral(" cannot become active"), where);
    }
    return true;
}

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
    if (row == 0 && grid->fixedRows() > 0) {
        QHeaderView *header = grid->horizontalHeader();
        *surface = header->viewport();
        return QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col),
                     header->height());
    }
    grid->scrollTo(index);
    *surface = grid->viewport();
    return grid->visualRect(index);
}

} // namespace

bool click(QWidget *widget, QPoint pos, Qt::MouseButton button, Where where)
{
    if (!widget)
        return fail(QStringLiteral("the control does not exist"), where);
    if (pos.isNull())
        pos = widget->rect().center();
    if (!reachable(widget, QRect(pos, QSize(1, 1)), where))
        return false;
    QTest::mouseClick(widget, button, {}, pos);
    return true;
}

QAbstractButton *buttonByCaption(QWidget *root, const QString &caption, Where where)
{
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
    return button && click(button, {}, Qt::LeftButton, where);
}

bool clickTab(QTabWidget *tabs, const QString &caption, Where where)
{
    QTabBar *bar = tabs->tabBar();
    for (int index = 0; index < bar->count(); ++index) {
        if (captionOf(bar->tabText(index)) != captionOf(caption))
            continue;
        if (!tabs->isTabVisible(index))
            return fail(QStringLiteral("the tab \"%1\" is hidden").arg(caption), where);
        return click(bar, bar->tabRect(index).center(), Qt::LeftButton, where);
    }
    return fail(QStringLiteral("no tab \"%1\"").arg(caption), where);
}

bool chooseMenuEntry(QToolButton *button, const QString &caption, Where where)
{
    if (!button || !button->menu())
        return fail(describe(button) + QStringLiteral(" has no menu"), where);
    QMenu *menu = button->menu();
    QAction *entry = nullptr;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && captionOf(action->text()) == captionOf(caption))
            entry = action;
    }
    if (!entry)
        return fail(QStringLiteral("no menu entry \"%1\"").arg(caption), where);
    if (!reachable(button, button->rect(), where))
        return false;
    // The menu runs its own event loop: the entry is clicked from inside it.
    bool done = false;
    QString problem;
    QTimer::singleShot(0, menu, [&] {
        if (!QTest::qWaitForWindowExposed(menu))
            problem = QStringLiteral("the menu did not open");
        else if (!entry->isEnabled())
            problem = QStringLiteral("the menu entry \"%1\" is disabled").arg(caption);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        if (menu->isVisible())
            menu->close();
        done = true;
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return fail(QStringLiteral("the menu of %1 did not open").arg(describe(button)), where);
    return problem.isEmpty() || fail(problem, where);
}

bool clickGridCell(StringGrid *grid, int col, int row, Qt::MouseButton button, Where where)
{
    if (!grid)
        return fail(QStringLiteral("the grid does not exist"), where);
    QWidget *surface = nullptr;
    const QRect rect = cellRect(grid, col, row, &surface);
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
    const QRect boxRect = QStyle::alignedRect(Qt::LeftToRight, grid->alignment(col, row), box,
                                              rect.adjusted(3, 0, -3, 0));
    return click(surface, boxRect.center(), Qt::LeftButton, where);
}

bool typeIntoCell(StringGrid *grid, int col, int row, const QString &text, Where where)
{
    if (!clickGridCell(grid, col, row, Qt::LeftButton, where))
        return false;
    const QModelIndex index = grid->model()->index(row, col);
    if (grid->currentIndex() != index)
        return fail(
            describe(grid) +
                QStringLiteral(": the click did not select cell (%1, %2)").arg(col).arg(row),
            where);
    // F2 opens the editor on the cell's text, which a user then selects and types over.
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(index));
    if (!editor)
        return fail(describe(grid) +
                        QStringLiteral(": cell (%1, %2) takes no typing").arg(col).arg(row),
                    where);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits through a queued call.
    if (!QTest::qWaitFor([&] { return !grid->indexWidget(index); }, 2000))
        return fail(describe(grid) + QStringLiteral(": the typed text was not committed"), where);
    return true;
}

bool typeInto(QWidget *editor, const QString &text, bool pressReturn, Where where)
{
    QWidget *field = editor;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        field = spin->findChild<QLineEdit *>();
    if (!click(field, {}, Qt::LeftButton, where))
        return false;
    if (!field->hasFocus())
        return fail(describe(editor) + QStringLiteral(" takes no focus from a click"), where);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    if (pressReturn)
        QTest::keyClick(field, Qt::Key_Return);
    return true;
}

QImage painted(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor paintedColor(QWidget *widget, QPoint pos)
{
    return painted(widget).pixelColor(pos);
}

namespace {

// How many pixels of each colour the widget paints within area.
QHash<QRgb, int> colourCounts(QWidget *widget, QRect area)
{
    const QImage image = painted(widget);
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

} // namespace

QColor mostPaintedColor(QWidget *widget, QRect area)
{
    const QHash<QRgb, int> counts = colourCounts(widget, area);
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

int paintedPixels(QWidget *widget, const QColor &color, QRect area, int tolerance)
{
    const QHash<QRgb, int> counts = colourCounts(widget, area);
    int pixels = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (distance(it.key(), color.rgb()) <= tolerance)
            pixels += it.value();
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
    const QRect area =
        field && field != editor ? field->geometry() : editor->rect().adjusted(2, 2, -2, -2);
    // Anti-aliased glyphs blend into the background; their cores are near the text colour.
    constexpr int kTolerance = 60;
    const QColor filled = mostPaintedColor(editor, area);
    if (filled != background)
        return fail(
            describe(editor) +
                QStringLiteral(" is filled with %1, not %2").arg(filled.name(), background.name()),
            where);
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
    TextRecordingDevice recorder(widget->size());
    widget->render(&recorder, {}, {}, QWidget::DrawChildren);
    QStringList texts;
    for (const DrawnText &drawn : recorder.texts())
        texts.append(drawn.text);
    return texts;
}

struct TextRecordingDevice::Engine : QPaintEngine
{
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
        texts.append({item.text(), item.font(), painter()->combinedTransform().mapRect(box)});
    }
    Type type() const override { return QPaintEngine::User; }
    QList<DrawnText> texts;
};

TextRecordingDevice::TextRecordingDevice(QSize size)
    : m_size(size), m_engine(std::make_unique<Engine>())
{}

TextRecordingDevice::~TextRecordingDevice() = default;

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
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

QImage shownOnScreen(QWidget *widget)
{
    QCoreApplication::processEvents();
    QWidget *window = widget->window();
    const QPoint topLeft = widget->mapTo(window, QPoint(0, 0));
    const QPixmap shown = window->screen()->grabWindow(window->winId(), topLeft.x(), topLeft.y(),
                                                       widget->width(), widget->height());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace user
