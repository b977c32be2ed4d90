/*
 * Keeps the one installed service in a file-local pointer that dialogService() hands out, and
 * gives printPreviewTitled its default.
 */
#include "platform/dialog_service.h"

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

void DialogService::printPreviewTitled(const QString &,
                                       const std::function<void(QPrinter &)> &paint)
{
    // The caption is dropped here.
    printPreview(paint);
}
