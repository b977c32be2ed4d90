// One printed document on a printer, with the printer's failures turned into PlatformError: a
// document that could not be started or finished is never taken for printed.
#pragma once

#include <QString>
#include <functional>

class QPainter;
class QPrinter;

// What the platform says when printer cannot print: no printer installed, an output file that
// cannot be written, or a printer that refused the document.
QString printerErrorMessage(const QPrinter &printer);

// Begins a document on printer, lets paint draw it and ends it. Throws PlatformError with
// printerErrorMessage() when the document cannot be begun or the printer reports an error.
void printDocument(QPrinter &printer, const std::function<void(QPainter &)> &paint);
