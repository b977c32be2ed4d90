/*
 * Builds a tool button whose icon shows the current colour and whose drop-down menu holds a grid
 * of swatches and a "More Colors..." entry. Clicking a swatch closes the menu and goes through
 * selectColor, which stores the colour, redraws the icon and emits colorSelected. setColor only
 * stores and redraws. "More Colors..." relies on the dialog service that giveDialogService set
 * beforehand.
 */
#include "ui/platform/color_picker.h"

#include "ui/platform/dialog_service.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>

namespace {
// An office-style palette: a row of greys, then rows of hues from light to dark.
const char *const kPalette[] = {
    "#FFFFFF", "#000000", "#EEECE1", "#1F497D", "#4F81BD", "#C0504D", "#9BBB59", "#8064A2",
    "#4BACC6", "#F79646", "#F2F2F2", "#7F7F7F", "#DDD9C3", "#C6D9F0", "#DBE5F1", "#F2DCDB",
    "#EBF1DD", "#E5E0EC", "#DBEEF3", "#FDEADA", "#D8D8D8", "#595959", "#C4BD97", "#8DB3E2",
    "#B8CCE4", "#E5B9B7", "#D7E3BC", "#CCC1D9", "#B7DDE8", "#FBD5B5", "#BFBFBF", "#3F3F3F",
    "#938953", "#548DD4", "#95B3D7", "#D99694", "#C3D69B", "#B2A2C7", "#92CDDC", "#FAC08F",
    "#A5A5A5", "#262626", "#494429", "#17365D", "#366092", "#953734", "#76923C", "#5F497A",
    "#31859B", "#E36C09", "#C00000", "#FF0000", "#FFC000", "#FFFF00", "#92D050", "#00B050",
    "#00B0F0", "#0070C0", "#002060", "#7030A0"};
// A swatch's grid cell comes from its index: index 23 lands in row 2, column 3, so the 60 entries
// fill six rows of ten.
constexpr int kColumns = 10;
} // namespace

ColorPicker::ColorPicker(QWidget *parent) : QToolButton(parent)
{
    // InstantPopup opens the palette on a press anywhere on the button, not only on a separate
    // arrow.
    setPopupMode(QToolButton::InstantPopup);
    buildPalette();
    showSwatch();
}

void ColorPicker::setColor(const QColor &color)
{
    m_color = color;
    showSwatch();
}

void ColorPicker::selectColor(const QColor &color)
{
    setColor(color);
    emit colorSelected(color);
}

void ColorPicker::buildPalette()
{
    auto *menu = new QMenu(this);
    auto *grid = new QWidget(menu);
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    int index = 0;
    for (const char *name : kPalette) {
        const QColor colour = QColor::fromString(QLatin1StringView(name));
        auto *swatch = new QToolButton(grid);
        swatch->setFixedSize(16, 16);
        swatch->setAutoRaise(true);
        // The style sheet paints the auto-raised button flat in its own colour, with a grey border
        // so that light swatches stay visible.
        swatch->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid #A0A0A0;").arg(colour.name()));
        // The colour is captured by value for each swatch. The menu is closed before the colour is
        // selected, so the popup is already gone when colorSelected's receivers run.
        connect(swatch, &QToolButton::clicked, this, [this, menu, colour] {
            menu->close();
            selectColor(colour);
        });
        layout->addWidget(swatch, index / kColumns, index % kColumns);
        ++index;
    }
    // The QWidgetAction puts the whole swatch grid into the menu as a single entry above the
    // separator.
    auto *gridAction = new QWidgetAction(menu);
    gridAction->setDefaultWidget(grid);
    menu->addAction(gridAction);
    menu->addSeparator();
    menu->addAction(QStringLiteral("More Colors..."), this, [this] {
        if (m_dialogs == nullptr)
            qFatal("ColorPicker %s: no dialog service was given", qPrintable(objectName()));
        // The dialog starts from the current colour; a cancelled dialog returns an invalid colour,
        // which leaves the picker unchanged and emits nothing.
        const QColor picked = m_dialogs->pickColor(m_color);
        if (picked.isValid())
            selectColor(picked);
    });
    setMenu(menu);
}

void ColorPicker::showSwatch()
{
    QPixmap swatch(24, 14);
    swatch.fill(m_color);
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    // The rectangle is shrunk by one pixel so the outline stays inside the 24x14 pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(swatch));
}

void giveDialogService(QWidget &form, DialogService &dialogs)
{
    // findChildren searches recursively, so pickers nested inside child widgets of the form get
    // the service too.
    const QList<ColorPicker *> pickers = form.findChildren<ColorPicker *>();
    for (ColorPicker *picker : pickers)
        picker->setDialogService(dialogs);
}
