// The Office Open XML workbook through libxlsxwriter. The library writes only to a named file,
// so the workbook goes to a temporary file first and its bytes are saved from there.
#include "output/workbook_writer.h"

#include "platform/platform_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace marlox {

namespace {

constexpr int kXlsxRowLimit = 1048576;

[[noreturn]] void fail(const QString &what)
{
    throw PlatformError(QStringLiteral("Cannot write the workbook: %1").arg(what));
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(error)));
}

// Owns the workbook until it is closed, so an early exit frees it too.
struct WorkbookHandle
{
    lxw_workbook *workbook;
    ~WorkbookHandle()
    {
        if (workbook)
            workbook_close(workbook);
    }
    lxw_error close()
    {
        const lxw_error error = workbook_close(workbook);
        workbook = nullptr;
        return error;
    }
};

} // namespace

QByteArray xlsxWorkbookBytes(const DataRows &rows)
{
    if (rows.size() + 1 > kXlsxRowLimit)
        fail(QStringLiteral("%1 cases do not fit the %2 rows of an .xlsx worksheet")
                 .arg(rows.size())
                 .arg(kXlsxRowLimit));
    QTemporaryDir folder;
    if (!folder.isValid())
        fail(folder.errorString());
    const QString path = folder.filePath(QStringLiteral("workbook.xlsx"));
    WorkbookHandle handle{workbook_new(QFile::encodeName(path).constData())};
    if (!handle.workbook)
        fail(QStringLiteral("the workbook writer could not start"));
    lxw_worksheet *sheet = workbook_add_worksheet(handle.workbook, nullptr);
    // A new workbook has three sheets; the data goes on the first.
    workbook_add_worksheet(handle.workbook, nullptr);
    workbook_add_worksheet(handle.workbook, nullptr);

    check(worksheet_write_string(sheet, 0, 0, "Case", nullptr));
    check(worksheet_write_string(sheet, 0, 1, "X", nullptr));
    check(worksheet_write_string(sheet, 0, 2, "Y", nullptr));
    lxw_format *centred = workbook_add_format(handle.workbook);
    format_set_align(centred, LXW_ALIGN_CENTER);
    check(worksheet_set_column(sheet, 0, 0, LXW_DEF_COL_WIDTH, centred));
    // The cell already in the column takes the column's format as well.
    check(worksheet_write_string(sheet, 0, 0, "Case", centred));

    lxw_row_t row = 1;
    for (const DataRow &data : rows) {
        check(worksheet_write_number(sheet, row, 0, data.caseNumber, nullptr));
        check(worksheet_write_number(sheet, row, 1, data.x, nullptr));
        check(worksheet_write_number(sheet, row, 2, data.y, nullptr));
        ++row;
    }
    check(handle.close());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    return file.readAll();
}

} // namespace marlox
