// The data table as comma-delimited text: UTF-8 with a byte-order mark, one line a table row,
// CR LF after every line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace marlox {

// One field: an empty text becomes "", a text holding a double quote, a comma or a line break is
// quoted (inner quotes doubled), any other text is written as it is.
QString csvField(const QString &text);

// The whole file: the byte-order mark, then each row's fields joined by commas.
QByteArray csvBytes(const QList<QStringList> &rows);

// Writes csvBytes(rows) to fileName; an existing file is replaced only once the new one is whole.
// Throws PlatformError when the file cannot be written.
void writeCsvFile(const QString &fileName, const QList<QStringList> &rows);

} // namespace marlox
