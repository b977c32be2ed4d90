// The system's print queue (CUPS): which printers there are, whether one can take a job now, and
// handing a finished document to it. Qt's own printing hands a job over without looking at the
// answer, so a job that a printer refused, or a printer deleted meanwhile, passed for printed;
// the program therefore hands its documents over itself and reads the answer.
#pragma once

#include <QString>
#include <QStringList>

class QPageSize;

namespace printqueue {

// What the program says when there is nowhere to print.
QString noPrinterMessage();
QString notInstalledMessage(const QString &printer);
QString notAcceptingMessage(const QString &printer);

// Whether the system's queue hands documents over here (built with CUPS); without it Qt prints
// on the printer itself.
bool submitsJobs();

QStringList printerNames();
QString defaultPrinterName();
// Why printer cannot take a job now (it is not installed, or it does not accept jobs), or an
// empty text when it can.
QString problemWith(const QString &printer);
// Hands the PDF document pdfFile to printer as one job called title, on paper of that size.
// Throws PlatformError with the queue's own message when the job does not reach the queue.
void submit(const QString &printer, const QString &pdfFile, const QString &title,
            const QPageSize &paper);

} // namespace printqueue
