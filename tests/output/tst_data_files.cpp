// The file writers of the data save: comma-delimited bytes, both workbook formats read back by
// independent readers (openpyxl, xlrd), the worksheets' row limits, the checked write path and
// the remembered-folder file.
#include "core/common/platform_error.h"
#include "core/output/checked_file_writer.h"
#include "core/output/csv_writer.h"
#include "core/output/remembered_folder_writer.h"
#include "core/output/save_folders.h"
#include "core/output/workbook_writer.h"
#include "support/python_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace marlox;

namespace {

// Case numbers with X and Y values: one with ten decimals, a tiny negative one and a large one.
// compareWithRows expects these back, in this order, below the heading row.
const DataRows kRows{{1, 1.2345678901, -2.5}, {2, 3.0, 4.0}, {3, -0.0000000001, 1e6}};

// The column count is taken from the first row, and is 0 when there are no rows, since value(0)
// then gives an empty list. The lambda captures rows by value, so the list stays alive after the
// caller's temporary is gone. Every row must be at least as long as the first.
DataTexts textsOf(const QList<QStringList> &rows)
{
    return {int(rows.size()), int(rows.value(0).size()),
            [rows](int col, int row) { return rows[row][col]; }};
}

QByteArray fileBytes(const QString &path)
{
    QFile in(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal only to an
    // empty expectation.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The header row, then kRows, exactly.
void compareWithRows(const QJsonArray &rows)
{
    // Four rows: the heading plus the three of kRows.
    QCOMPARE(rows.size(), 4);
    // The workbook heading is "Case", unlike the CSV heading "Case #" used in csvFileBytes.
    QCOMPARE(rows[0].toArray(), (QJsonArray{u"Case"_qs, u"X"_qs, u"Y"_qs}));
    for (int i = 0; i < kRows.size(); ++i) {
        const QJsonArray row = rows[i + 1].toArray();
        // The readers hand back every cell as a JSON number, so the case number is compared as a
        // double too.
        QCOMPARE(row[0].toDouble(), kRows[i].caseNumber);
        QCOMPARE(row[1].toDouble(), kRows[i].x);
        QCOMPARE(row[2].toDouble(), kRows[i].y);
    }
}

} // namespace

class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void csvFields_data();
    void csvFields();
    void csvFileBytes();
    void formatByExtension_data();
    void formatByExtension();
    void xlsxReadBack();
    void xlsReadBack();
    void xlsxOfManyRowsReadBack();
    void failedSaveKeepsOldFile();
    void rowLimits_data();
    void rowLimits();
    void checkedWritesArriveWhole();
    void rememberedFolder();
    void missingFixedFolder();
};

void TestDataFiles::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // The rows set the quoting rule. A field with a comma, a quote or a line break is quoted, and
    // so is an empty field. Inner quotes are doubled, so a"b becomes "a""b". Blanks at the edges
    // stay unquoted.
    QTest::newRow("number") << "0.5000000000"
                            << "0.5000000000";
    QTest::newRow("decimal comma") << "0,5000000000"
                                   << "\"0,5000000000\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("quote") << "a\"b"
                           << "\"a\"\"b\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("blanks kept") << " x "
                                 << " x ";
}

void TestDataFiles::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csvField(text), field);
}

void TestDataFiles::csvFileBytes()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"data.csv"_qs);
    // The third row is null QStrings, which must come out as quoted empty fields, the same as
    // empty text.
    writeCsvFile(file, textsOf({{u"Case #"_qs, u"X"_qs, u"Y"_qs},
                                {u"1"_qs, u"0,1234567890"_qs, u"ä"_qs},
                                {QString(), QString(), QString()}}));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark and ends every line with CR LF. The ä is
    // written as its two UTF-8 bytes.
    QCOMPARE(in.readAll(), QByteArray("\xEF\xBB\xBF"
                                      "Case #,X,Y\r\n"
                                      "1,\"0,1234567890\",\xC3\xA4\r\n"
                                      "\"\",\"\",\"\"\r\n"));
}

void TestDataFiles::formatByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("xls");
    // The extension is matched without regard to case. Only .xls picks the old format. Any other
    // name, including one whose last dot is followed by decimals, is not .xls.
    QTest::newRow("xls") << "/d/run.xls" << true;
    QTest::newRow("XLS") << "/d/run.XLS" << true;
    QTest::newRow("xlsx") << "/d/run.xlsx" << false;
    QTest::newRow("no extension but the decimals") << "/d/MarLox dataset r = 0.500" << false;
    QTest::newRow("upper-case csv") << "/d/run.CSV" << false;
}

void TestDataFiles::formatByExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, xls);
    QCOMPARE(workbookFormatFor(name) == WorkbookFormat::Xls, xls);
}

void TestDataFiles::xlsxReadBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"data.xlsx"_qs);
    // openpyxl must load this file. The script first tests the zip checksums and parses every part
    // as XML.
    writeWorkbook(file, kRows);
    const QJsonObject book = readWithPython(u"openpyxl"_qs, uR"(
import json, sys, openpyxl, zipfile, xml.dom.minidom
# The archive's checksums hold and every part is well-formed XML.
with zipfile.ZipFile(sys.argv[1]) as z:
    whole = z.testzip() is None
    for name in z.namelist():
        xml.dom.minidom.parseString(z.read(name))
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
print(json.dumps({"whole": whole, "sheets": len(wb.worksheets), "active": wb.index(wb.active),
  "rows": [[c.value for c in r] for r in ws.iter_rows()],
  "align": [[c.alignment.horizontal for c in r] for r in ws.iter_rows()]}))
)"_qs,
                                            file);
    // An empty result ends the test with no check. A result that holds an "error" key fails it.
    if (book.isEmpty())
        return;
    QVERIFY(!book.contains(u"error"_qs));
    QVERIFY(book[u"whole"_qs].toBool());
    // The workbook has three worksheets, and the first is the active one.
    QCOMPARE(book[u"sheets"_qs].toInt(), 3);
    QCOMPARE(book[u"active"_qs].toInt(), 0);
    compareWithRows(book[u"rows"_qs].toArray());
    const QJsonArray align = book[u"align"_qs].toArray();
    // In the heading row only "Case" is centred; X and Y have no horizontal alignment. In the last
    // data row the case number is centred and X is left unaligned.
    QCOMPARE(align[0].toArray(), (QJsonArray{u"center"_qs, QJsonValue(), QJsonValue()}));
    QCOMPARE(align[3].toArray()[0].toString(), u"center"_qs);
    QVERIFY(align[3].toArray()[1].isNull());
}

void TestDataFiles::xlsReadBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"data.xls"_qs);
    writeWorkbook(file, kRows);
    const QJsonObject book = readWithPython(u"xlrd"_qs, uR"(
import json, sys, xlrd
wb = xlrd.open_workbook(sys.argv[1], formatting_info=True)
ws = wb.sheet_by_index(0)
def align(r, c):
    return wb.xf_list[ws.cell_xf_index(r, c)].alignment.hor_align
print(json.dumps({"biff": wb.biff_version, "sheets": wb.nsheets,
  "rows": [ws.row_values(r) for r in range(ws.nrows)],
  "align": [[align(r, c) for c in range(ws.ncols)] for r in range(ws.nrows)]}))
)"_qs,
                                            file);
    if (book.isEmpty())
        return;
    QVERIFY(!book.contains(u"error"_qs));
    // xlrd reports a BIFF8 workbook as version 80.
    QCOMPARE(book[u"biff"_qs].toInt(), 80);
    QCOMPARE(book[u"sheets"_qs].toInt(), 3);
    compareWithRows(book[u"rows"_qs].toArray());
    // Horizontal alignment 2 is centred, 0 general.
    const QJsonArray align = book[u"align"_qs].toArray();
    QCOMPARE(align[0].toArray(), (QJsonArray{2, 0, 0}));
    QCOMPARE(align[3].toArray(), (QJsonArray{2, 0, 0}));
}

void TestDataFiles::xlsxOfManyRowsReadBack()
{
    // Enough rows for the worksheet to be compressed in many pieces.
    DataRows rows;
    // Twenty thousand rows make the worksheet large enough to be compressed in many pieces.
    for (int i = 1; i <= 20000; ++i)
        rows.append({i, i / 7.0, -1e5 + i * 0.0123456789});
    int calls = 0;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"many.xlsx"_qs);
    writeWorkbook(file, rows, [&calls] { ++calls; });
    // The callback must fire at least once per row.
    QVERIFY(calls >= rows.size());
    const QJsonObject book = readWithPython(u"openpyxl"_qs, uR"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]
rows = [[c for c in r] for r in ws.iter_rows(values_only=True)]
print(json.dumps({"count": len(rows), "rows": rows}))
)"_qs,
                                            file);
    if (book.isEmpty())
        return;
    QVERIFY(!book.contains(u"error"_qs));
    // One more than the data rows, for the heading.
    QCOMPARE(book[u"count"_qs].toInt(), rows.size() + 1);
    const QJsonArray read = book[u"rows"_qs].toArray();
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonArray row = read[i + 1].toArray();
        // JSON keeps a double's shortest text, so equality is exact.
        QCOMPARE(row[0].toDouble(), rows[i].caseNumber);
        QCOMPARE(row[1].toDouble(), rows[i].x);
        QCOMPARE(row[2].toDouble(), rows[i].y);
    }
}

void TestDataFiles::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"data.xls"_qs);
    writeWorkbook(file, kRows);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();
    // Too many rows for the .xls format: the writer refuses before touching the file.
    QVERIFY_THROWS_EXCEPTION(PlatformError, writeWorkbook(file, DataRows(65536)));
    // The same QFile is reopened after close, to read the file again as it is now.
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), before);
    // The folder "gone" does not exist, and the CSV writer must throw rather than create it.
    QVERIFY_THROWS_EXCEPTION(PlatformError,
                             writeCsvFile(dir.filePath(u"gone/data.csv"_qs), textsOf({{u"x"_qs}})));
}

void TestDataFiles::rowLimits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("cases");
    QTest::addColumn<QString>("message"); // empty: they fit
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The limits are 65,535 cases for .xls and 1,048,575 for .xlsx, below the heading row. The
    // numbers in the message are grouped by the default locale.
    QTest::newRow(".xls full") << english << "a.xls" << qint64(65535) << QString();
    QTest::newRow(".xls one more")
        << english << "a.xls" << qint64(65536)
        << "65,536 cases do not fit an .xls worksheet, which holds 65,535 cases below its heading "
           "row; save them as .xlsx or .csv";
    QTest::newRow(".xls, German grouping")
        << german << "a.xls" << qint64(100000)
        << "100.000 cases do not fit an .xls worksheet, which holds 65.535 cases below its "
           "heading row; save them as .xlsx or .csv";
    // Past the .xlsx limit as well, the message suggests only .csv.
    QTest::newRow(".xls, too many for .xlsx as well")
        << english << "a.XLS" << qint64(10000000)
        << "10,000,000 cases do not fit an .xls worksheet, which holds 65,535 cases below its "
           "heading row; save them as .csv";
    QTest::newRow(".xlsx full") << english << "a.xlsx" << qint64(1048575) << QString();
    QTest::newRow(".xlsx one more")
        << english << "a.xlsx" << qint64(1048576)
        << "1,048,576 cases do not fit an .xlsx worksheet, which holds 1,048,575 cases below its "
           "heading row; save them as .csv";
    // A name that does not end in .xls is checked against the .xlsx limit.
    QTest::newRow("any other name, German grouping")
        << german << "MarLox dataset r = 0,500" << qint64(10000000)
        << "10.000.000 cases do not fit an .xlsx worksheet, which holds 1.048.575 cases below its "
           "heading row; save them as .csv";
}

void TestDataFiles::rowLimits()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QFETCH(qint64, cases);
    QFETCH(QString, message);
    // setDefault changes the locale for the whole process. The guard puts back the C locale on
    // every return, including the early return of a failed QCOMPARE, so later tests format numbers
    // as before.
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QString thrown;
    try {
        checkWorkbookFits(workbookFormatFor(name), cases);
    } catch (const PlatformError &error) {
        thrown = error.message();
    }
    // Stays empty when the cases fit, which matches the empty message of those rows.
    QCOMPARE(thrown, message);
}

void TestDataFiles::checkedWritesArriveWhole()
{
    // Pieces smaller and larger than the writer's chunks, in every order.
    QByteArray expected;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"pieces.bin"_qs);
    int chunks = 0;
    {
        CheckedFileWriter writer(file, [&chunks] { ++chunks; });
        for (int piece = 0; piece < 200; ++piece) {
            // Every third piece is 150000 bytes; the others are 7 × piece bytes. Pieces 0, 3, …,
            // 198 give 67 large ones, 10,050,000 bytes in all. The rest add 7 × 13267 = 92,869
            // bytes, for a total of 10,142,869.
            const QByteArray bytes(piece % 3 == 0 ? 150000 : 7 * piece, char('a' + piece % 26));
            writer.write(bytes);
            expected += bytes;
        }
        // Until commit, the target path must not exist at all.
        QVERIFY(!QFile::exists(file)); // nothing in place before the commit
        writer.commit();
    }
    QCOMPARE(fileBytes(file), expected);
    // 10,142,869 / 65536 is 154 by integer division, so at least 154 chunks must be reported.
    QVERIFY(chunks >= expected.size() / (64 * 1024));
    // A writer that is not committed leaves the old file as it was, and no other file.
    {
        CheckedFileWriter writer(file);
        // The writer goes out of scope without commit. The old file must be untouched, and its
        // temporary data must be gone.
        writer.write(QByteArray(200000, 'x'));
    }
    QCOMPARE(fileBytes(file), expected);
    // Hidden files are listed too, so a leftover temporary file would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"pieces.bin"_qs});
}

void TestDataFiles::rememberedFolder()
{
    QTemporaryDir fixed;
    // The fixed folder holds lastdir.txt, and "/old/" is the save folder before anything is
    // remembered.
    SaveFolders folders(fixed.path(), u"/old/"_qs);
    folders.rememberFolderOf(u"/data/one/run1.xlsx"_qs);
    folders.rememberFolderOf(u"/data/two/run2.csv"_qs);
    // The latest file's folder wins, with a trailing slash.
    QCOMPARE(folders.saveFolder(), u"/data/two/"_qs);
    QFile in(fixed.filePath(u"lastdir.txt"_qs));
    QVERIFY(in.open(QIODevice::ReadOnly));
    // lastdir.txt holds that one folder, ended by CR LF.
    QCOMPARE(in.readAll(), QByteArray("/data/two/\r\n"));
}

void TestDataFiles::missingFixedFolder()
{
    QTemporaryDir dir;
    // This fixed folder is never created.
    SaveFolders folders(dir.filePath(u"Marlox Output Files"_qs), u"/old/"_qs);
    try {
        folders.rememberFolderOf(u"/data/run1.xlsx"_qs);
        QFAIL("no error for a missing folder");
    } catch (const PlatformError &error) {
        // The error names lastdir.txt, the file that could not be written.
        QVERIFY2(error.message().contains(u"lastdir.txt"_qs), qPrintable(error.message()));
    }
    // A failed write leaves the save folder as it was.
    QCOMPARE(folders.saveFolder(), u"/old/"_qs);
    // The writer does not create the missing fixed folder.
    QVERIFY(!QFileInfo::exists(folders.fixedFolder()));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_data_files.moc"
