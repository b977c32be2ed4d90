#include "ui/output/data_save_command.h"

#include "core/app/run_state.h"
#include "core/common/fixed_point_text.h"
#include "core/output/csv_writer.h"
#include "core/output/save_folders.h"
#include "core/output/workbook_writer.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/string_grid.h"
#include "ui/shared/run_activity.h"
#include "ui/shared/run_lock.h"

#include <QAction>

namespace {

// The table's texts: made from the sample while the table shows it, else the grid's own cells.
marlox::DataTexts tableTexts(const StringGrid &table,
                             const std::optional<marlox::DataTableView> &shown)
{
    if (shown) {
        const QLocale locale = table.locale();
        return {shown->rowCount(), marlox::DataTableView::columnCount,
                [view = *shown, locale](int col, int row) { return view.text(col, row, locale); }};
    }
    return {table.rowCount(), table.columnCount(),
            [&table](int col, int row) { return table.cell(col, row); }};
}

// Cases 1 to n as the table shows them. From the sample, rounded as its texts show it; else
// read from the grid's cells, where an empty cell reads as 0.
marlox::DataRows tableValues(const StringGrid &table,
                             const std::optional<marlox::DataTableView> &shown, int n,
                             const marlox::SaveProgress &progress)
{
    marlox::DataRows rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i) {
        if (shown)
            rows.append({i <= shown->N ? i : 0, shown->value(1, i), shown->value(2, i)});
        else
            rows.append({table.ints(0, i), table.floats(1, i), table.floats(2, i)});
        marlox::reportProgress(progress);
    }
    return rows;
}

} // namespace

DataSaveCommand::DataSaveCommand(QAction &saveDataEntry, const StringGrid &dataTable,
                                 const RunState &run, marlox::SaveFolders &folders,
                                 DialogService &dialogs, RunActivity &activity)
    : m_dataTable(dataTable), m_run(run), m_folders(folders), m_dialogs(dialogs),
      m_activity(activity)
{
    connect(&saveDataEntry, &QAction::triggered, this, guarded(m_dialogs, [this] { saveData(); }));
}

void DataSaveCommand::saveData()
{
    const QStringList filters{QStringLiteral("Excel (97-2003) format  (*.xls)"),
                              QStringLiteral("Excel 2007 onwards (*.xlsx)"),
                              QStringLiteral("Comma-delimited text (*.csv)")};
    SaveDialogOptions options{QStringLiteral("Save the Correlated Data"), 2,
                              QStringLiteral("xlsx")};
    const QString chosen =
        m_dialogs.saveFileName(m_folders.saveFolder(),
                               QStringLiteral("MarLox dataset r = ") +
                                   marlox::fixedPointText(m_run.statistics.correlation, 5, 3),
                               filters, options);
    if (chosen.isEmpty())
        return;
    // The extension test looks at the last three characters only, case-sensitively.
    writeDataFile(chosen, chosen.right(3) == QStringLiteral("csv"));
    m_folders.rememberFolderOf(chosen);
}

void DataSaveCommand::writeDataFile(const QString &fileName, bool commaDelimited)
{
    // A sample too large for the worksheet is refused before any work.
    if (!commaDelimited)
        marlox::checkWorkbookFits(marlox::workbookFormatFor(fileName), m_run.settings.sampleSize);

    // A large sample takes seconds: the window keeps painting and the progress indicator turns,
    // while the commands that could change the sample are off.
    RunLock lock(m_activity);
    m_activity.progress().setEnabled(true);
    m_activity.progress().setVisible(true);
    lock.pump().processNow();
    const marlox::SaveProgress progress = [&lock] { lock.pump().tick(); };
    if (commaDelimited)
        marlox::writeCsvFile(fileName, tableTexts(m_dataTable, m_run.dataTableView), progress);
    else
        marlox::writeWorkbook(
            fileName,
            tableValues(m_dataTable, m_run.dataTableView, m_run.settings.sampleSize, progress),
            progress);
}
