// The generated sample as the workbooks hold it: one row per case, read back from the data
// table's texts, so the files carry the values rounded as the table shows them.
#pragma once

#include <QList>

namespace marlox {

struct DataRow
{
    int caseNumber = 0;
    double x = 0.0;
    double y = 0.0;
};

using DataRows = QList<DataRow>;

} // namespace marlox
