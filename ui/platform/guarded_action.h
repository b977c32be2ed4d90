// The one place where a failed action ends: any PlatformError (or other exception) thrown by a
// handler is shown in the error dialog of the given service and the handler's work stops there.
#pragma once

#include <functional>

class DialogService;

void runGuarded(DialogService &dialogs, const std::function<void()> &action);

// Wraps a handler for connect(): the slot runs it guarded. The service must outlive the
// connection.
template <typename Handler> auto guarded(DialogService &dialogs, Handler handler)
{
    return [&dialogs, handler](auto &&...) { runGuarded(dialogs, handler); };
}
