#include "ui/platform/guarded_action.h"

#include "ui/platform/dialog_service.h"
#include "core/common/platform_error.h"

void runGuarded(const std::function<void()> &action)
{
    try {
        action();
    } catch (const PlatformError &error) {
        dialogService().errorDialog(error.message());
    } catch (const std::bad_alloc &) {
        dialogService().errorDialog(QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        dialogService().errorDialog(QString::fromLocal8Bit(error.what()));
    }
}
