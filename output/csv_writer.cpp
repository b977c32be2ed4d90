/*
 * Turns table rows into CSV bytes, quoting a field only when it needs quoting, and saves them
 * through saveBytes.
 */
#include "output/csv_writer.h"

#include "output/save_bytes.h"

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
    // The text a"b is written as "a""b", and a,b is written as "a,b".
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QByteArray csvBytes(const QList<QStringList> &rows)
{
    // Written once at the start, even when there are no rows.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString &text : row)
            fields << csvField(text);
        bytes += fields.join(u',').toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

void writeCsvFile(const QString &fileName, const QList<QStringList> &rows)
{
    saveBytes(fileName, csvBytes(rows));
}

} // namespace marlox
