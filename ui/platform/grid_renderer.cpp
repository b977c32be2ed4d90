/*
 * Turns a StringGrid into an HTML table for export and draws it onto a painter for printing.
 * render first draws the title block from the grid's print settings. It then centres the visible
 * columns in the rect, converts screen-pixel sizes to the rect's units at 96 dpi, and draws each
 * cell's fill, border, and text or check box. It returns the rectangle the table took below the
 * title block.
 */
#include "ui/platform/grid_renderer.h"

#include "ui/platform/fitted_text.h"
#include "ui/platform/string_grid.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMmPerInch = 25.4;
// Screen pixels are taken as 1/96 inch when sizes move from screen to paper.
constexpr qreal kScreenDpi = 96.0;
constexpr qreal kPointsPerInch = 72.0;
// Room between a cell's border and its text, and between the title block and the table.
constexpr qreal kCellMarginMm = 0.8;
constexpr qreal kBlockGapMm = 1.0;
constexpr qreal kCheckBoxMm = 3.0;

QString cssColor(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

// Centre wins over right when both flags are set; any other alignment is written as left.
QString cssAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return u"center"_s;
    if (alignment & Qt::AlignRight)
        return u"right"_s;
    return u"left"_s;
}

// A pixel-sized font keeps px; otherwise the point size, possibly fractional, is written as pt.
QString cssFontSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return u"%1px"_s.arg(font.pixelSize());
    return u"%1pt"_s.arg(font.pointSizeF());
}

QString htmlCell(const StringGrid &grid, int col, int row)
{
    QStringList style;
    const QColor background = grid.background(col, row);
    // A white background and black text get no style, so default cells stay short.
    if (background != QColor(Qt::white))
        style << u"background-color:%1"_s.arg(cssColor(background));
    const QColor color = grid.fontColor(col, row);
    if (color != QColor(Qt::black))
        style << u"color:%1"_s.arg(cssColor(color));
    if (grid.fontBold(col, row))
        style << u"font-weight:bold"_s;
    if (grid.fontItalic(col, row))
        style << u"font-style:italic"_s;
    style << u"text-align:%1"_s.arg(cssAlignment(grid.alignment(col, row)));
    const QString text = grid.cell(col, row);
    // An empty cell gets &nbsp; so it has content, and other text is escaped so characters such as
    // < stay text.
    return u"<td style=\"%1\">%2</td>"_s.arg(style.join(u';'),
                                             text.isEmpty() ? u"&nbsp;"_s : text.toHtmlEscaped());
}

qreal pixelsToUnits(qreal px, qreal unitsPerMm)
{
    // For example, 96 px is one inch, or 25.4 mm, which is 254 units at 10 units per mm.
    return px * kMmPerInch / kScreenDpi * unitsPerMm;
}

// The font at its own size on paper: a font of P points must take P points of the rect's
// units, whatever the device's resolution and the painter's scale.
QFont fontInUnits(QFont font, qreal unitsPerMm, const QPaintDevice *device)
{
    // The font's height in mm comes from points or pixels; for example, 12 pt is 12 × 25.4 / 72 ≈
    // 4.23 mm.
    const qreal mm = font.pointSizeF() > 0 ? font.pointSizeF() * kMmPerInch / kPointsPerInch
                                           : font.pixelSize() * kMmPerInch / kScreenDpi;
    // At the device's logical dpi this point size turns into mm × unitsPerMm device pixels, the
    // height wanted in the rect's units. The device must not be null.
    font.setPointSizeF(mm * unitsPerMm * kPointsPerInch / device->logicalDpiY());
    return font;
}

// A check-box cell prints as a square, ticked when checked, placed by the cell's alignment.
void drawCheckBox(QPainter *painter, const QRectF &cell, Qt::Alignment alignment, bool checked,
                  qreal margin, qreal unitsPerMm)
{
    // The side is 3 mm but never more than the cell's height less one margin.
    const qreal side = std::min(kCheckBoxMm * unitsPerMm, cell.height() - margin);
    // The box sits at the left by default, and centre wins over right as in the HTML alignment.
    qreal x = cell.left() + margin;
    if (alignment & Qt::AlignHCenter)
        x = cell.center().x() - side / 2;
    else if (alignment & Qt::AlignRight)
        x = cell.right() - margin - side;
    const QRectF box(x, cell.center().y() - side / 2, side, side);
    painter->drawRect(box);
    if (checked) {
        // The tick is two strokes through fractions of the side, so it scales with the box.
        painter->drawLine(QPointF(box.left() + side * 0.2, box.top() + side * 0.5),
                          QPointF(box.left() + side * 0.4, box.top() + side * 0.75));
        painter->drawLine(QPointF(box.left() + side * 0.4, box.top() + side * 0.75),
                          QPointF(box.left() + side * 0.8, box.top() + side * 0.25));
    }
}

qreal drawTitleBlock(const StringGrid &grid, QPainter *painter, const QRectF &rect,
                     qreal unitsPerMm)
{
    const GridPrintSettings &settings = grid.printSettings();
    // headerSize is in 0.1 mm; for example, 50 reserves 5 mm, which is 50 units at 10 units per
    // mm.
    qreal y = rect.top() + settings.headerSize * 0.1 * unitsPerMm;
    const QFont font = fontInUnits(settings.headerFont, unitsPerMm, painter->device());
    // The line height is measured on the painter's device, the same device the font was scaled
    // for.
    const qreal lineHeight = QFontMetricsF(font, painter->device()).lineSpacing();
    painter->setFont(font);
    painter->setPen(settings.headerColor);
    for (const QString &line : settings.titleLines) {
        painter->drawText(QRectF(rect.left(), y, rect.width(), lineHeight),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        y += lineHeight;
    }
    // The gap before the table is added only when there were title lines.
    return settings.titleLines.isEmpty() ? y : y + kBlockGapMm * unitsPerMm;
}

} // namespace

QString GridRenderer::toHtml(const StringGrid &grid)
{
    const QFont font = grid.font();
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                   "style=\"border-collapse:collapse;font-family:'%1';font-size:%2\">\n"_s.arg(
                       font.families().value(0, font.family()), cssFontSize(font));
    // Every row and column goes out here, hidden columns included, whereas render skips them.
    for (int row = 0; row < grid.rowCount(); ++row) {
        html += u"<tr>"_s;
        for (int col = 0; col < grid.columnCount(); ++col)
            html += htmlCell(grid, col, row);
        html += u"</tr>\n"_s;
    }
    html += u"</table>\n"_s;
    return html;
}

QRectF GridRenderer::render(const StringGrid &grid, QPainter *painter, const QRectF &rect,
                            qreal unitsPerMm)
{
    // save and restore return the caller's pen and font after drawing.
    painter->save();
    const qreal top = drawTitleBlock(grid, painter, rect, unitsPerMm);

    QList<int> columns;
    qreal tableWidth = 0;
    // Hidden columns are left out of both the drawn list and the table width.
    for (int col = 0; col < grid.columnCount(); ++col) {
        if (grid.isColumnHidden(col))
            continue;
        columns.append(col);
        tableWidth += pixelsToUnits(grid.columnWidthPx(col), unitsPerMm);
    }
    const qreal left = rect.left() + (rect.width() - tableWidth) / 2;
    // The print settings' cell font overrides the grid's font. It is scaled once here, and each
    // cell then changes only bold and italic.
    const QFont baseFont = fontInUnits(grid.printSettings().cellFont.value_or(grid.font()),
                                       unitsPerMm, painter->device());
    const qreal margin = kCellMarginMm * unitsPerMm;
    QPen border(Qt::black);
    // A cosmetic pen keeps the border one device pixel wide whatever the painter's scale.
    border.setCosmetic(true);

    qreal y = top;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const qreal height = pixelsToUnits(grid.rowHeightPx(row), unitsPerMm);
        qreal x = left;
        for (int col : columns) {
            const QRectF cellRect(x, y, pixelsToUnits(grid.columnWidthPx(col), unitsPerMm), height);
            // Fill and border go first so that neither paints over the text.
            painter->fillRect(cellRect, grid.background(col, row));
            painter->setPen(border);
            painter->drawRect(cellRect);
            QFont font = baseFont;
            font.setBold(grid.fontBold(col, row));
            font.setItalic(grid.fontItalic(col, row));
            painter->setPen(grid.fontColor(col, row));
            if (grid.hasCheckBox(col, row)) {
                painter->setFont(font);
                drawCheckBox(painter, cellRect, grid.alignment(col, row),
                             grid.checkBoxState(col, row), margin, unitsPerMm);
            } else {
                // As on screen: a text wider than its cell is printed smaller, whole.
                const QRectF textRect = cellRect.adjusted(margin, 0, -margin, 0);
                const QString text = grid.cell(col, row);
                // Only the width is fitted: the text stays on one line and may print smaller than
                // the cell's font.
                painter->setFont(fontFittingWidth(font, text, textRect.width(), painter->device()));
                painter->drawText(textRect, int(grid.alignment(col, row)) | Qt::TextSingleLine,
                                  text);
            }
            x += cellRect.width();
        }
        y += height;
    }
    painter->restore();
    // The height runs from the table's top, below the title block, to the bottom of the last row.
    return QRectF(left, top, tableWidth, y - top);
}
