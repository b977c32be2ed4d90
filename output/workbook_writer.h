// The data workbook: a new workbook of three sheets, the first active, holding on the first
// sheet the header row "Case", "X", "Y" and one row per case. Column A carries a centred column
// format that its cells, "Case" included, take; B and C keep the default format.
#pragma once

#include "output/data_rows.h"

#include <QByteArray>
#include <QString>

namespace marlox {

enum class WorkbookFormat { Xls, Xlsx };

// A name ending in ".xls" (any case) gives the Excel 97-2003 format; every other name, whatever
// its extension, the Office Open XML format.
WorkbookFormat workbookFormatFor(const QString &fileName);

// The file contents. Throws PlatformError when the rows exceed the format's row limit.
QByteArray xlsWorkbookBytes(const DataRows &rows);
QByteArray xlsxWorkbookBytes(const DataRows &rows);

// Writes the workbook in the format its name asks for; an existing file is replaced only once
// the new one is whole. Throws PlatformError when it cannot be written.
void writeWorkbook(const QString &fileName, const DataRows &rows);

} // namespace marlox
