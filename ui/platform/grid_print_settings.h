// What a StringGrid prints above and around its table: a block of title lines centred at the top
// of the drawing rectangle in the header font, after a reserved header space. The print
// commands set these before each drawing; the grid keeps them afterwards.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <optional>

struct GridPrintSettings
{
    // One entry a line; blank and empty entries count as lines, so a long block of blanks
    // moves a table below the ones drawn before it into the same rectangle.
    QStringList titleLines;
    QFont headerFont;
    QColor headerColor = Qt::black;
    // Space reserved above the title block, in 0.1 mm.
    double headerSize = 0;
    // The font the cells print in; without one they print in the grid's own font.
    std::optional<QFont> cellFont;
};
