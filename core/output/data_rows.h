// The data table as the data files take it: the numbers of the cases for a workbook, and the
// texts of every row for the comma-delimited file. Both read what the table shows, so the files
// carry the values rounded as on screen.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace marlox {

struct DataRow
{
    int caseNumber = 0;
    double x = 0.0;
    double y = 0.0;
};

using DataRows = QList<DataRow>;

// The texts of a table, read one cell at a time so that a large table is never copied.
struct DataTexts
{
    int rowCount = 0;
    int columnCount = 0;
    std::function<QString(int col, int row)> cell;
};

} // namespace marlox
