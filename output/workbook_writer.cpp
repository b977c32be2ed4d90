/*
 * Picks the workbook format from the file name alone, builds the whole file in memory, then hands
 * the bytes to saveBytes.
 */
#include "output/workbook_writer.h"

#include "output/save_bytes.h"

namespace marlox {

WorkbookFormat workbookFormatFor(const QString &fileName)
{
    // For example "Data.XLS" gives Xls, while "data.xlsx" and "data.csv" give Xlsx.
    return fileName.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive) ? WorkbookFormat::Xls
                                                                          : WorkbookFormat::Xlsx;
}

void writeWorkbook(const QString &fileName, const DataRows &rows)
{
    const QByteArray bytes = workbookFormatFor(fileName) == WorkbookFormat::Xls
                                 ? xlsWorkbookBytes(rows)
                                 : xlsxWorkbookBytes(rows);
    saveBytes(fileName, bytes);
}

} // namespace marlox
