// "The Correlated Data" on the Save menu: the data table to a workbook or comma-delimited text,
// then the remembered folder.
#include "app/Marlox_Unit1.h"

#include "generation/fixed_point_text.h"
#include "output/csv_writer.h"
#include "output/remembered_folder_writer.h"
#include "output/workbook_writer.h"
#include "platform/dialog_service.h"
#include "platform/string_grid.h"

namespace {

QList<QStringList> tableTexts(const StringGrid &table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < table.columnCount(); ++col)
            cells << table.cell(col, row);
        rows << cells;
    }
    return rows;
}

// Cases 1 to n as the table shows them; an empty cell reads as 0.
marlox::DataRows tableValues(const StringGrid &table, int n)
{
    marlox::DataRows rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i)
        rows.append({table.ints(0, i), table.floats(1, i), table.floats(2, i)});
    return rows;
}

} // namespace

void TForm1::s_cordatClick()
{
    const QStringList filters{QStringLiteral("Excel (97-2003) format  (*.xls)"),
                              QStringLiteral("Excel 2007 onwards (*.xlsx)"),
                              QStringLiteral("Comma-delimited text (*.csv)")};
    SaveDialogOptions options{QStringLiteral("Save the Correlated Data"), 2,
                              QStringLiteral("xlsx")};
    const QString chosen = dialogService().saveFileName(
        paths.outpath,
        QStringLiteral("MarLox dataset r = ") + marlox::FixedPointText(stats.r_comp, 5, 3), filters,
        options);
    if (chosen.isEmpty())
        return;
    fname = chosen;
    // The extension test looks at the last three characters only, case-sensitively.
    s1 = fname.right(3);
    if (s1 == QStringLiteral("csv"))
        marlox::writeCsvFile(fname, tableTexts(*cordat()));
    else
        marlox::writeWorkbook(fname, tableValues(*cordat(), spec.Samplesize));
    marlox::rememberFolderOf(fname, paths);
    spath = paths.outpath;
}
