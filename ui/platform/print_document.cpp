/*
 * Wraps one QPainter session on a QPrinter (begin, the caller's painting, end) and turns each
 * point of failure into a PlatformError. printerErrorMessage picks its text from the printer's
 * output settings.
 */
#include "ui/platform/print_document.h"

#include "core/common/platform_error.h"
#include "ui/platform/print_queue.h"

#include <QPainter>
#include <QPrinter>

QString printerErrorMessage(const QPrinter &printer)
{
    // A named native printer is blamed first, then an output file; with neither, there is no
    // printer.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return QStringLiteral("The printer \"%1\" could not print the document.")
            .arg(printer.printerName());
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("Cannot print to the file \"%1\".").arg(printer.outputFileName());
    return printqueue::noPrinterMessage();
}

void printDocument(QPrinter &printer, const std::function<void(QPainter &)> &paint)
{
    // Without a printer Qt falls back to a PDF file of no name, which cannot be begun.
    const bool nowhere =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    QPainter painter;
    if (nowhere || !painter.begin(&printer))
        throw PlatformError(printerErrorMessage(printer));
    try {
        paint(painter);
    } catch (...) {
        // Aborting before end discards the partial job, and the original exception is passed on.
        printer.abort();
        painter.end();
        throw;
    }
    // end can return true while the printer has recorded an error or an abort, so both are
    // checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        throw PlatformError(printerErrorMessage(printer));
}
