// The data table as comma-delimited text: UTF-8 with a byte-order mark, one line a table row,
// CR LF after every line.
#pragma once

#include "core/output/data_rows.h"
#include "core/output/save_progress.h"

#include <QByteArray>
#include <QString>

namespace marlox {

// One field: an empty text becomes "", a text holding a double quote, a comma or a line break is
// quoted (inner quotes doubled), any other text is written as it is.
QString csvField(const QString &text);

// Writes every row of the table, the byte-order mark first, straight to the file (a large table
// is never held as text); an existing file is replaced only once the new one is whole. Throws
// PlatformError when the file cannot be written. progress is called after every row.
void writeCsvFile(const QString &fileName, const DataTexts &table,
                  const SaveProgress &progress = {});

} // namespace marlox
