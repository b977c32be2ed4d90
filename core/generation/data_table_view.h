// The texts of the data table cordat, read straight from the sample: the table is a view over
// xValues and yValues, not a second copy of them as text.
#pragma once

#include <QLocale>
#include <QString>
#include <span>

namespace marlox {

struct DataTableView
{
    std::span<const double> xValues; // X values, cases 1 to N (index 0 unused)
    std::span<const double> yValues; // Y values, likewise
    int N = 0;
    bool xIntegers = false; // a whole-number X axis: column 1 shows plain integers
    bool yIntegers = false;

    static constexpr int columnCount = 3;
    // The header, one row per case and an empty last row.
    int rowCount() const { return N + 2; }

    // Row 0 "Case #", "X", "Y"; row i (1 to N) the case number, then X and Y, each "%.10f" on a
    // real axis and the nearest whole number on a whole-number axis; row N + 1, and any cell
    // outside the table, empty.
    QString text(int col, int row, const QLocale &locale = QLocale()) const;
    // The number that text() reads as, without making the text: the case number, or X or Y
    // rounded as shown; 0 for a header or empty cell. The data files take their values from here.
    double value(int col, int row) const;
};

} // namespace marlox
