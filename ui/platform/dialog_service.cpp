#include "ui/platform/dialog_service.h"

#include "ui/platform/print_document.h"

#include <QPrinter>
#include <QtGlobal>

namespace {
DialogService *installedService = nullptr;
}

DialogService &dialogService()
{
    Q_ASSERT_X(installedService, "dialogService", "no dialog service installed");
    return *installedService;
}

void setDialogService(DialogService *service)
{
    installedService = service;
}

DialogService::DialogService() = default;
DialogService::~DialogService() = default;

QPrinter &DialogService::printer()
{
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

void DialogService::print(const std::function<void(QPainter &)> &paint)
{
    printDocument(printer(), paint);
}
