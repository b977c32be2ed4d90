/*
 * Runs an action and turns any exception it throws into an error dialog, so the failure stops
 * there instead of leaving the slot.
 */
#include "ui/platform/guarded_action.h"

#include "core/common/platform_error.h"
#include "ui/platform/dialog_service.h"

void runGuarded(DialogService &dialogs, const std::function<void()> &action)
{
    try {
        action();
    } catch (const PlatformError &error) {
        dialogs.errorDialog(error.message());
    } catch (const std::bad_alloc &) {
        dialogs.errorDialog(QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        dialogs.errorDialog(QString::fromLocal8Bit(error.what()));
    }
}
