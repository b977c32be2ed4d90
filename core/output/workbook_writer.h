// The data workbook: a new workbook of three sheets, the first active, holding on the first
// sheet the header row "Case", "X", "Y" and one row per case. Column A carries a centred column
// format that its cells, "Case" included, take; B and C keep the default format.
#pragma once

#include "core/output/data_rows.h"
#include "core/output/save_progress.h"

#include <QByteArray>
#include <QString>

namespace marlox {

enum class WorkbookFormat { Xls, Xlsx };

// A name ending in ".xls" (any case) gives the Excel 97-2003 format; every other name, whatever
// its extension, the Office Open XML format.
WorkbookFormat workbookFormatFor(const QString &fileName);

// The cases a worksheet of the format holds below its heading row.
int workbookCaseLimit(WorkbookFormat format);

// Throws PlatformError, saying how many cases the worksheet holds and which file types take
// them, when caseCount cases do not fit; call it before any work on the data.
void checkWorkbookFits(WorkbookFormat format, qint64 caseCount);

// The file contents, made in memory. Throw PlatformError when the rows do not fit the format.
// progress is called after every row.
QByteArray xlsWorkbookBytes(const DataRows &rows, const SaveProgress &progress = {});
QByteArray xlsxWorkbookBytes(const DataRows &rows, const SaveProgress &progress = {});

// Writes the workbook in the format its name asks for; an existing file is replaced only once
// the new one is whole. Throws PlatformError when it cannot be written.
void writeWorkbook(const QString &fileName, const DataRows &rows,
                   const SaveProgress &progress = {});

} // namespace marlox
