/*
 * Builds each row as one line of fields, quoted only where needed, and hands its UTF-8 bytes to a
 * CheckedFileWriter, which replaces the file only at commit; an exception from any write leaves
 * the old file in place.
 */
#include "core/output/csv_writer.h"

#include "core/output/checked_file_writer.h"

namespace marlox {

QString csvField(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("\"\"");
    const bool quote =
        text.contains(u'"') || text.contains(u',') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString escaped = text;
    // Each inner quote is doubled, so a"b becomes "a""b" once wrapped.
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

void writeCsvFile(const QString &fileName, const DataTexts &table, const SaveProgress &progress)
{
    CheckedFileWriter file(fileName, progress);
    // Written once before any row, so even a table with no rows gives a file holding the mark.
    file.write("\xEF\xBB\xBF");
    QString line;
    for (int row = 0; row < table.rowCount; ++row) {
        line.clear();
        for (int col = 0; col < table.columnCount; ++col) {
            if (col > 0)
                line += u',';
            line += csvField(table.cell(col, row));
        }
        line += QStringLiteral("\r\n");
        file.write(line.toUtf8());
        reportProgress(progress);
    }
    file.commit();
}

} // namespace marlox
