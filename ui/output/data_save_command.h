// "The Correlated Data" on the Save menu (object name s_cordat): the data table (cordat) to a
// workbook or comma-delimited text, then the remembered folder. A large sample takes seconds,
// so the save holds the run lock meanwhile.
#pragma once

#include <QObject>

class DialogService;
class QAction;
class QString;
class RunActivity;
class StringGrid;
struct RunState;
namespace marlox {
class SaveFolders;
}

class DataSaveCommand : public QObject
{
    Q_OBJECT

public:
    DataSaveCommand(QAction &saveDataEntry, const StringGrid &dataTable, const RunState &run,
                    marlox::SaveFolders &folders, DialogService &dialogs, RunActivity &activity);

    void saveData();

private:
    void writeDataFile(const QString &fileName, bool commaDelimited);

    const StringGrid &m_dataTable;
    const RunState &m_run;
    marlox::SaveFolders &m_folders;
    DialogService &m_dialogs;
    RunActivity &m_activity;
};
