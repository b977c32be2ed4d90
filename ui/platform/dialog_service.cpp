/*
 * Keeps a single printer for the run, created on first use, and decides from it how print() sends
 * a document. Without a system printer name, the document is drawn straight onto that printer,
 * whether it writes a PDF file or nothing. With a name, the printer must first report no problem.
 * After that, Qt either prints directly, or, when submitsJobs() is true, the document goes into a
 * temporary PDF with matching page settings that is handed to submitJob(). Listing and queue calls
 * forward to printqueue, and the protected virtuals let another service replace them.
 */
#include "ui/platform/dialog_service.h"

#include "core/common/platform_error.h"
#include "ui/platform/print_document.h"
#include "ui/platform/print_queue.h"

#include <QPrinter>
#include <QTemporaryDir>

DialogService::DialogService() = default;
DialogService::~DialogService() = default;

QPrinter &DialogService::printer()
{
    // The printer is created on first use, and again after forgetPrinter() has dropped the
    // previous one.
    if (!m_printer)
        m_printer = makeStartPrinter();
    return *m_printer;
}

std::unique_ptr<QPrinter> DialogService::makeStartPrinter()
{
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

void DialogService::forgetPrinter()
{
    m_printer.reset();
}

QStringList DialogService::printerNames()
{
    return printqueue::printerNames();
}

QString DialogService::defaultPrinterName()
{
    return printqueue::defaultPrinterName();
}

QString DialogService::currentPrinterName()
{
    const QPrinter &current = printer();
    // A printer whose output format is not native gets an empty name here, even if it still holds
    // a printer name, so print() takes its direct path.
    return current.outputFormat() == QPrinter::NativeFormat ? current.printerName() : QString();
}

void DialogService::choosePrinter(const QString &name)
{
    QPrinter &current = printer();
    // The orientation is read before the switch and set again after it, since changing the format
    // and the printer can alter the page layout.
    const QPageLayout::Orientation orientation = current.pageLayout().orientation();
    current.setOutputFormat(QPrinter::NativeFormat);
    current.setPrinterName(name);
    current.setPageOrientation(orientation);
}

QString DialogService::printerProblem(const QString &name)
{
    return printqueue::problemWith(name);
}

bool DialogService::submitsJobs()
{
    return printqueue::submitsJobs();
}

void DialogService::submitJob(const QString &name, const QString &pdfFile)
{
    const QString title = printer().docName();
    // An empty document name is replaced by a fixed title, so every job reaches the queue with a
    // name.
    printqueue::submit(name, pdfFile, title.isEmpty() ? QStringLiteral("MarLox") : title,
                       printer().pageLayout().pageSize());
}

void DialogService::print(const std::function<void(QPainter &)> &paint)
{
    QPrinter &current = printer();
    const QString name = currentPrinterName();
    if (name.isEmpty()) {
        printDocument(current, paint); // a PDF file, or nowhere at all
        return;
    }
    // A printer deleted or set to refuse jobs since it was chosen fails before anything is drawn.
    if (const QString problem = printerProblem(name); !problem.isEmpty())
        throw PlatformError(problem);
    if (!submitsJobs()) {
        printDocument(current, paint);
        return;
    }
    // The document is drawn on the current printer's page and handed over afterwards, so that
    // the queue's answer is known.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw PlatformError(folder.errorString());
    const QString pdfFile = folder.filePath(QStringLiteral("job.pdf"));
    QPrinter document(QPrinter::HighResolution);
    document.setOutputFormat(QPrinter::PdfFormat);
    document.setOutputFileName(pdfFile);
    // The PDF takes the current printer's full-page setting, layout, resolution and name, so paint
    // draws the same page it would draw on the printer.
    document.setFullPage(current.fullPage());
    document.setPageLayout(current.pageLayout());
    document.setResolution(current.resolution());
    document.setDocName(current.docName());
    printDocument(document, paint);
    submitJob(name, pdfFile);
}
