#include "user_actions.h"

#include "platform/chart.h"
#include "platform/string_grid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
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

namespace user {

namespace {

bool g_tryingDisabledControls = false;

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
    if (!widget->isEnabled() && !g_tryingDisabledControls)
        return fail(describe(widget) + QStringLiteral(" is disabled"), where);
    QWidget *window = widget->window();
    const QRect inWindow(widget->mapTo(window, area.topLeft()), area.size());
    if (!window->rect().contains(inWindow.center()))
        return fail(describe(widget) + QStringLiteral(" lies outside its window"), where);
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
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

// Records the texts drawn on it; everything else it is asked to draw is ignored.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QStringList texts() const { return m_engine.texts; }
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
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

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            texts.append(item.text());
        }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    QSize m_size;
    mutable Engine m_engine;
};

} // namespace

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

QStringList paintedTexts(QWidget *widget)
{
    TextRecorder recorder(widget->size());
    if (auto *chart = qobject_cast<Chart *>(widget)) {
        QPainter painter(&recorder);
        chart->render(&painter, QRectF(QPointF(0, 0), QSizeF(chart->size())));
    } else {
        widget->render(&recorder, {}, {}, QWidget::DrawChildren);
    }
    return recorder.texts();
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
