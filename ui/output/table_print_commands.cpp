// Prints the grids of a page on one page of the current printer.
//
// Every grid draws into the same rectangle; a later grid's longer block of blank title lines (or
// its larger header space) moves its table below the ones drawn before it.
#include "ui/output/table_print_commands.h"

#include "core/app/program_version.h"
#include "ui/output/output_notices.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/string_grid.h"

#include <QAction>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr qreal kUnitsPerMm = 10.0; // the printer's metric mapping: 0.1 mm a unit

QFont headerFont(int points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

QFont printFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    font.setPixelSize(pixels);
    return font;
}

// blanks lines of blank text, then the heading, then empties empty lines.
QStringList titleBlock(int blanks, const QString &blank, const QString &heading, int empties = 0)
{
    QStringList lines;
    for (int i = 0; i < blanks; ++i)
        lines << blank;
    lines << heading;
    for (int i = 0; i < empties; ++i)
        lines << QString();
    return lines;
}

void setHeader(StringGrid &grid, int points, quint32 bgr, double headerSize,
               const QStringList &lines)
{
    GridPrintSettings &settings = grid.printSettings();
    settings.headerFont = headerFont(points);
    settings.headerColor = bgrColor(bgr);
    settings.headerSize = headerSize;
    settings.titleLines = lines;
}

// Prints one page on the current printer in orientation; draw gets the painter with its units
// switched to 0.1 mm from the top left of the printable area, and that area in those units.
void printMetric(DialogService &dialogs, QPageLayout::Orientation orientation,
                 const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QPrinter &printer = dialogs.printer();
    printer.setPageOrientation(orientation);
    dialogs.print([&](QPainter &painter) {
        const qreal devicePerUnit = printer.resolution() / 25.4 / kUnitsPerMm;
        painter.scale(devicePerUnit, devicePerUnit);
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        draw(painter,
             QRectF(0, 0, printable.width() * kUnitsPerMm, printable.height() * kUnitsPerMm));
    });
}

const QString kBlank = QStringLiteral(" ");
const QString kTwoBlanks = QStringLiteral("  ");
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0xFF0000;

} // namespace

TablePrintCommands::TablePrintCommands(QAction &printSetupTablesEntry,
                                       QAction &printCutScoreTablesEntry, const OutputGrids &grids,
                                       DialogService &dialogs, OutputNotices &notices)
    : m_grids(grids), m_dialogs(dialogs), m_notices(notices)
{
    connect(&printSetupTablesEntry, &QAction::triggered, this,
            guarded(m_dialogs, [this] { printSetupTables(); }));
    connect(&printCutScoreTablesEntry, &QAction::triggered, this,
            guarded(m_dialogs, [this] { printCutScoreTables(); }));
}

void TablePrintCommands::printSetupTables()
{
    StringGrid &s = *m_grids.setup;
    StringGrid &x = *m_grids.xAxis;
    StringGrid &y = *m_grids.yAxis;
    StringGrid &r = *m_grids.regression;
    QStringList setupLines{
        kBlank,
        QStringLiteral("MarLox %1 :Trelvane: Generated Correlation Setup details")
            .arg(marlox::programVersion()),
        kBlank, QStringLiteral("Setup data"), QString()};
    setHeader(s, 14, kBlack, 10, setupLines);
    setHeader(x, 11, kBlue, 10, titleBlock(18, kBlank, QStringLiteral("X-axis Data Grid")));
    setHeader(y, 11, kBlue, 5, titleBlock(32, kBlank, QStringLiteral("Y-axis Data Grid")));
    setHeader(r, 11, kBlue, 2,
              titleBlock(45, kBlank,
                         QStringLiteral("Linear Regression Coefficients for the Total Generated "
                                        "Data")));
    // The axis grids print in their own smaller font; the others as they show on screen.
    x.printSettings().cellFont = printFont(13);
    y.printSettings().cellFont = printFont(13);

    printMetric(m_dialogs, QPageLayout::Portrait, [&](QPainter &painter, const QRectF &rect) {
        for (const StringGrid *grid : {&s, &x, &y, &r})
            grid->render(&painter, rect, kUnitsPerMm);
    });
    m_notices.show(QStringLiteral("   Correlation Setup grids printed   "),
                   OutputNotices::Variant::Print);
}

void TablePrintCommands::printCutScoreTables()
{
    StringGrid &a = *m_grids.consequences;
    StringGrid &b = *m_grids.comparison;
    setHeader(a, 14, kBlack, 0,
              titleBlock(1, kTwoBlanks,
                         QStringLiteral("MarLox 1.0 :Trelvane: Generated Correlation Cut-Score "
                                        "Diagnostics"),
                         2));
    setHeader(
        b, 11, kBlue, 1100,
        titleBlock(1, kTwoBlanks, QStringLiteral("Test1 and Test2 Cut-Score Comparison Grid")));

    printMetric(m_dialogs, QPageLayout::Landscape, [&](QPainter &painter, const QRectF &rect) {
        a.render(&painter, rect, kUnitsPerMm);
        b.render(&painter, rect, kUnitsPerMm);
    });
    m_notices.show(QStringLiteral("   Cut-Score grids printed   "), OutputNotices::Variant::Print);
}
