/*
 * Talks to the print queue directly when built with CUPS and gives fixed answers otherwise.
 * problemWith checks a printer before a job is started, and submit hands a finished PDF to the
 * queue and turns a refusal into a PlatformError. A printer name may carry a CUPS instance after a
 * slash; queueName strips it for the calls that take only the queue.
 */
#include "ui/platform/print_queue.h"

#include "core/common/platform_error.h"

#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>

#ifdef MARLOX_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace printqueue {

QString noPrinterMessage()
{
    return QStringLiteral("There is no printer installed.");
}

QString notInstalledMessage(const QString &printer)
{
    return QStringLiteral("The printer \"%1\" is not installed.").arg(printer);
}

QString notAcceptingMessage(const QString &printer)
{
    return QStringLiteral("The printer \"%1\" is not accepting jobs.").arg(printer);
}

bool submitsJobs()
{
#ifdef MARLOX_HAVE_CUPS
    return true;
#else
    return false;
#endif
}

QStringList printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

#ifdef MARLOX_HAVE_CUPS
namespace {

// CUPS names a printer's instance after a slash; the queue itself is the part before it.
QByteArray queueName(const QString &printer)
{
    // Everything before the first slash, or the whole name when there is none.
    return printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

} // namespace
#endif

QString problemWith(const QString &printer)
{
    if (printer.isEmpty())
        return noPrinterMessage();
    // Qt's list is checked first, so an unknown name is reported even without CUPS.
    if (QPrinterInfo::printerInfo(printer).isNull())
        return notInstalledMessage(printer);
#ifdef MARLOX_HAVE_CUPS
    // Everything after the first slash; it is passed as null when there is none.
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName(printer).constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return notInstalledMessage(printer);
    const char *accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // A missing option counts as accepting; only the literal "false" refuses.
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    // The destination is freed before either return.
    cupsFreeDests(1, dest);
    if (refuses)
        return notAcceptingMessage(printer);
#endif
    return QString();
}

void submit(const QString &printer, const QString &pdfFile, const QString &title,
            const QPageSize &paper)
{
#ifdef MARLOX_HAVE_CUPS
    cups_option_t *options = nullptr;
    int optionCount = 0;
    // Only a valid, standard size is named to the queue as media; a custom or invalid size sends
    // no option.
    if (paper.isValid() && paper.id() != QPageSize::Custom)
        optionCount =
            cupsAddOption("media", paper.key().toUtf8().constData(), optionCount, &options);
    // cupsPrintFile returns the new job's number, or 0 when the queue did not take the job.
    const int job =
        cupsPrintFile(queueName(printer).constData(), QFile::encodeName(pdfFile).constData(),
                      title.toUtf8().constData(), optionCount, options);
    // The options are freed whether or not the job was taken.
    cupsFreeOptions(optionCount, options);
    if (job > 0)
        return;
    const QString message = QString::fromUtf8(cupsLastErrorString());
    // When CUPS gives no text, the printer is reported as not accepting jobs.
    throw PlatformError(message.isEmpty() ? notAcceptingMessage(printer) : message);
#else
    Q_UNUSED(printer);
    Q_UNUSED(pdfFile);
    Q_UNUSED(title);
    Q_UNUSED(paper);
    // Without CUPS no job can be handed over here, so the call always throws.
    throw PlatformError(noPrinterMessage());
#endif
}

} // namespace printqueue
