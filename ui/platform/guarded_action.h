// The one place where a failed action ends: any PlatformError (or other exception) thrown by a
// handler is shown in the error dialog and the handler's work stops there.
#pragma once

#include <functional>

void runGuarded(const std::function<void()> &action);

// Wraps a handler for connect(): the slot runs it guarded.
template <typename Handler> auto guarded(Handler handler)
{
    return [handler](auto &&...) { runGuarded(handler); };
}
