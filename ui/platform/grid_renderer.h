// The two whole-grid outputs of a StringGrid: an HTML table for the clipboard, and a drawing of
// the grid with its title block onto a painter (the printer canvas).
#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class StringGrid;

class GridRenderer
{
public:
    // Every row and column, captions and hidden columns included, with the cells' colours,
    // bold, italic and alignment.
    static QString toHtml(const StringGrid &grid);

    // Draws grid's title block (its print settings) centred at the top of rect, then its
    // visible columns as a table with single-line borders, centred in rect's width below the
    // block. Screen pixels count as 1/96 inch; rect is in units of 1/unitsPerMm millimetre.
    // Returns the rectangle the table takes.
    static QRectF render(const StringGrid &grid, QPainter *painter, const QRectF &rect,
                         qreal unitsPerMm);
};
