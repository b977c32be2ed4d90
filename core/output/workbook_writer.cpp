/*
 * Picks the workbook format from the file name and checks the case count against that format's row
 * limit. The whole file is built in memory before it is handed to saveBytes.
 */
#include "core/output/workbook_writer.h"

#include "core/common/platform_error.h"
#include "core/output/save_bytes.h"

#include <QLocale>

namespace marlox {

WorkbookFormat workbookFormatFor(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive) ? WorkbookFormat::Xls
                                                                          : WorkbookFormat::Xlsx;
}

int workbookCaseLimit(WorkbookFormat format)
{
    // The worksheet's rows less the heading row.
    return format == WorkbookFormat::Xls ? 65535 : 1048575;
}

void checkWorkbookFits(WorkbookFormat format, qint64 caseCount)
{
    const int limit = workbookCaseLimit(format);
    if (caseCount <= limit)
        return;
    const QLocale locale;
    const bool xls = format == WorkbookFormat::Xls;
    // Example: 70000 cases for an .xls exceed 65535 but fit the .xlsx limit, so the message offers
    // ".xlsx or .csv"; 2000000 cases offer only ".csv", as does any count too large for an .xlsx.
    const bool xlsxTakesThem = caseCount <= workbookCaseLimit(WorkbookFormat::Xlsx);
    throw PlatformError(
        QStringLiteral("%1 cases do not fit an %2 worksheet, which holds %3 cases below its "
                       "heading row; save them as %4")
            .arg(locale.toString(caseCount), xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx"),
                 locale.toString(limit),
                 xls && xlsxTakesThem ? QStringLiteral(".xlsx or .csv") : QStringLiteral(".csv")));
}

void writeWorkbook(const QString &fileName, const DataRows &rows, const SaveProgress &progress)
{
    // The bytes are complete before the file is opened, so a throw while building them never
    // touches the target.
    const QByteArray bytes = workbookFormatFor(fileName) == WorkbookFormat::Xls
                                 ? xlsWorkbookBytes(rows, progress)
                                 : xlsxWorkbookBytes(rows, progress);
    saveBytes(fileName, bytes, progress);
}

} // namespace marlox
