// The Office Open XML workbook, made in memory: the XML parts of a minimal workbook in a zip
// archive (output/zip_writer.h). The worksheet is compressed row by row as it is made.
//
// Made here rather than by a workbook library: libxlsxwriter writes only to a named file through
// temporary files whose write errors it never checks, so a full disk gave a truncated worksheet
// reported as written, and its final compression ran for seconds without a pause.
#include "core/output/workbook_writer.h"

#include "core/output/zip_writer.h"

#include <charconv>

namespace marlox {

namespace {

// Every part starts with this declaration; each builder copies it into a fresh QByteArray and
// appends its own root element.
constexpr char kXmlDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kMainNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char kRelationshipNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The content types, the workbook's sheet list and its relationships are all generated from this
// count, so changing it changes all three together.
constexpr int kSheetCount = 3;

QByteArray contentTypes()
{
    QByteArray xml = kXmlDeclaration;
    // Each workbook part gets an Override whose PartName must match the name given to addFile or
    // beginFile in xlsxWorkbookBytes.
    xml += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    for (int sheet = 1; sheet <= kSheetCount; ++sheet)
        xml += "<Override PartName=\"/xl/worksheets/sheet" + QByteArray::number(sheet) +
               ".xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    xml += "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
           "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
           "</Types>";
    return xml;
}

QByteArray packageRelationships()
{
    QByteArray xml = kXmlDeclaration;
    xml += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"";
    xml += kRelationshipNamespace;
    xml += "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    return xml;
}

QByteArray workbook()
{
    QByteArray xml = kXmlDeclaration;
    xml += QByteArray("<workbook xmlns=\"") + kMainNamespace + "\" xmlns:r=\"" +
           kRelationshipNamespace + "\">";
    // The first sheet is the active one.
    xml += "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    for (int sheet = 1; sheet <= kSheetCount; ++sheet) {
        const QByteArray n = QByteArray::number(sheet);
        // Sheet n gets name Sheetn, sheetId n and r:id rIdn, which workbookRelationships maps to
        // worksheets/sheetn.xml; sheet 2, for example, gives rId2.
        xml += "<sheet name=\"Sheet" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    }
    xml += "</sheets></workbook>";
    return xml;
}

QByteArray workbookRelationships()
{
    QByteArray xml = kXmlDeclaration;
    xml += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const auto relationship = [&](int id, const char *type, const QByteArray &target) {
        xml += "<Relationship Id=\"rId" + QByteArray::number(id) + "\" Type=\"" +
               kRelationshipNamespace + '/' + type + "\" Target=\"" + target + "\"/>";
    };
    for (int sheet = 1; sheet <= kSheetCount; ++sheet)
        relationship(sheet, "worksheet", "worksheets/sheet" + QByteArray::number(sheet) + ".xml");
    // The ids follow the sheets' ids: with 3 sheets, styles is rId4 and sharedStrings rId5, so
    // they never collide with rId1 to rId3.
    relationship(kSheetCount + 1, "styles", "styles.xml");
    relationship(kSheetCount + 2, "sharedStrings", "sharedStrings.xml");
    xml += "</Relationships>";
    return xml;
}

// Cell format 0 is the default; 1 is the centred format of column A.
QByteArray styles()
{
    QByteArray xml = kXmlDeclaration;
    xml += QByteArray("<styleSheet xmlns=\"") + kMainNamespace + "\">";
    // The order of cellXfs fixes the indexes the sheet uses: index 1, the xf with the centred
    // alignment, is what s="1" in the cells and style="1" in the column refer to.
    xml += "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/>"
           "<family val=\"2\"/></font></fonts>"
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border>"
           "</borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           "borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
           "xfId=\"0\"/><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
           "applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf></cellXfs>"
           "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
           "</cellStyles></styleSheet>";
    return xml;
}

QByteArray sharedStrings()
{
    QByteArray xml = kXmlDeclaration;
    // count and uniqueCount both match the three si entries, which the heading cells refer to as
    // indexes 0, 1 and 2 in order.
    xml += QByteArray("<sst xmlns=\"") + kMainNamespace + "\" count=\"3\" uniqueCount=\"3\">";
    xml += "<si><t>Case</t></si><si><t>X</t></si><si><t>Y</t></si></sst>";
    return xml;
}

// For the first sheet lastRow is rows.size() + 1, since row 1 holds the headings: 500 cases give
// A1:C501. The empty sheets ignore it and declare A1.
QByteArray sheetStart(int sheet, qsizetype lastRow)
{
    QByteArray xml = kXmlDeclaration;
    xml += QByteArray("<worksheet xmlns=\"") + kMainNamespace + "\" xmlns:r=\"" +
           kRelationshipNamespace + "\">";
    xml += sheet == 1 ? "<dimension ref=\"A1:C" + QByteArray::number(lastRow) + "\"/>"
                      : QByteArray("<dimension ref=\"A1\"/>");
    // Only the first sheet is tab-selected, agreeing with activeTab 0 in workbook().
    xml += sheet == 1 ? "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/>"
                        "</sheetViews>"
                      : "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>";
    xml += "<sheetFormatPr defaultRowHeight=\"15\"/>";
    if (sheet == 1)
        xml += "<cols><col min=\"1\" max=\"1\" width=\"9.140625\" style=\"1\"/></cols>";
    // Left open: the caller appends rows, then sheetEnd closes sheetData and the worksheet.
    xml += "<sheetData>";
    return xml;
}

QByteArray sheetEnd()
{
    return "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
           "header=\"0.3\" footer=\"0.3\"/></worksheet>";
}

// The shortest text that reads back as exactly the same double.
void appendNumber(QByteArray &xml, double v)
{
    char text[32];
    // Without a format argument to_chars gives the shortest round-trip text: 0.1 is written as 0.1
    // and 2.0 as 2, so case numbers appear without a decimal point.
    const auto result = std::to_chars(text, text + sizeof text, v);
    xml.append(text, result.ptr - text);
}

void appendCell(QByteArray &xml, char column, const QByteArray &row, double v, bool centred)
{
    xml += "<c r=\"";
    xml += column;
    xml += row;
    // Only column A sets s="1"; the other cells use cell format 0.
    xml += centred ? "\" s=\"1\"><v>" : "\"><v>";
    appendNumber(xml, v);
    xml += "</v></c>";
}

} // namespace

QByteArray xlsxWorkbookBytes(const DataRows &rows, const SaveProgress &progress)
{
    // Checked before any part is made, so an oversized table throws before any work is done.
    checkWorkbookFits(WorkbookFormat::Xlsx, rows.size());
    ZipWriter zip;
    zip.addFile("[Content_Types].xml", contentTypes());
    zip.addFile("_rels/.rels", packageRelationships());
    zip.addFile("xl/workbook.xml", workbook());
    zip.addFile("xl/_rels/workbook.xml.rels", workbookRelationships());
    zip.addFile("xl/styles.xml", styles());
    zip.addFile("xl/sharedStrings.xml", sharedStrings());

    zip.beginFile("xl/worksheets/sheet1.xml");
    QByteArray xml = sheetStart(1, rows.size() + 1);
    // The headings are shared strings 0 to 2; column A's cells take the column's centred format.
    xml += "<row r=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
           "<c r=\"C1\" t=\"s\"><v>2</v></c></row>";
    // The worksheet goes to the zip in pieces of at least 64 KiB, so its whole text is never held
    // at once; one row can pass the limit before the check, which the reserve's margin allows for.
    constexpr qsizetype kPiece = 64 * 1024;
    xml.reserve(kPiece + 256);
    qsizetype rowNumber = 1;
    for (const DataRow &data : rows) {
        // The first case gets row 2, below the headings in row 1.
        const QByteArray row = QByteArray::number(++rowNumber);
        xml += "<row r=\"" + row + "\">";
        appendCell(xml, 'A', row, data.caseNumber, true);
        appendCell(xml, 'B', row, data.x, false);
        appendCell(xml, 'C', row, data.y, false);
        xml += "</row>";
        if (xml.size() >= kPiece) {
            zip.append(xml);
            // Emptied after each piece is handed to the zip, so the next rows start a new piece.
            xml.resize(0);
        }
        reportProgress(progress);
    }
    xml += sheetEnd();
    // The last, shorter piece and the closing tags go out before endFile.
    zip.append(xml);
    zip.endFile();
    // Sheets 2 and 3 are whole, empty worksheets added in one piece each.
    for (int sheet = 2; sheet <= kSheetCount; ++sheet)
        zip.addFile("xl/worksheets/sheet" + QByteArray::number(sheet) + ".xml",
                    sheetStart(sheet, 1) + sheetEnd());
    // The bytes finish returns are the file contents that writeWorkbook then saves.
    return zip.finish();
}

} // namespace marlox
